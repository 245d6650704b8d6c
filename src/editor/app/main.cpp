// zte.exe: the Editor. An optional argument names the file to open; the forms of command_line.h
// do their work without a window.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "editor/app/command_line.h"
#include "editor/core/editor_places.h"
#include "editor/core/file_type_registration.h"
#include "editor/ui/editor_application.h"
#include "editor/ui/teditor.h"
#include "platform/regional_settings_reader.h"

int main(int argc, char** argv) {
  using namespace zelta;
  std::setlocale(LC_ALL, "");
  if (const std::optional<int> status = RunCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  PrepareEditorApplication(app);

  // Paths stay the system's own names, so that folders and files outside code page 1251 open.
  EditorSetup setup;
  setup.editorFolder = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
  setup.executablePath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
  setup.dataHome = DataHomeFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  setup.places = DecideEditorPlaces(setup.editorFolder, setup.dataHome, FolderWritable(setup.editorFolder));
  MakeFolder(setup.places.scratchFolder);  // a folder that cannot be made shows when saving into it
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) setup.fileToOpen = QFile::encodeName(QFileInfo(arguments.at(1)).absoluteFilePath()).toStdString();
  setup.settings = ReadRegionalSettings();

  Teditor editor(std::move(setup), std::make_unique<QtEditorDialogs>());
  editor.show();
  return QApplication::exec();
}
