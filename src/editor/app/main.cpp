// zte.exe: the Editor. An optional argument names the file to open; the forms of command_line.h
// do their work without a window.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "editor/app/command_line.h"
#include "editor/core/editor_places.h"
#include "editor/core/file_type_registration.h"
#include "editor/ui/teditor.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/ui/qt_text.h"

int main(int argc, char** argv) {
  using namespace zelta;
  std::setlocale(LC_ALL, "");
  if (const std::optional<int> status = RunCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelta Editor 2.0"));

  EditorSetup setup;
  setup.editorFolder = ExecutableFolder();
  setup.executablePath = NativePath(ExecutablePath());
  setup.dataHome = DataHomeFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  setup.places = DecideEditorPlaces(setup.editorFolder, setup.dataHome, FolderWritable(setup.editorFolder));
  MakeFolder(setup.places.scratchFolder);  // a folder that cannot be made shows when saving into it
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) setup.fileToOpen = FromQString(arguments.at(1));
  setup.settings = ReadRegionalSettings();

  Teditor editor(std::move(setup), std::make_unique<QtEditorDialogs>());
  editor.show();
  return QApplication::exec();
}
