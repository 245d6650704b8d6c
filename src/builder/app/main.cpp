// build.exe: builds the hand-off source of its own folder into the hand-off output and ends. No
// arguments are read.
#include <QApplication>
#include <QElapsedTimer>
#include <clocale>
#include <iostream>

#include "builder/core/builder_startup.h"
#include "builder/ui/frm_main.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/tty_message_box.h"
#include "platform/ui/qt_message_box.h"
#include "platform/ui_mode.h"

namespace {

using namespace zelta;

int BuildOnTerminal(BuildData& data, const BuildEnvironment& env) {
  TtyMessageBoxes boxes(std::cin, std::cout);
  return ExitStatus(RunBuild(data, env, ReportInMessageBoxes(boxes)), std::cerr);
}

int BuildInWindow(int argc, char** argv, BuildData& data, BuildEnvironment env) {
  QApplication app(argc, argv);
  frmMain window;
  window.setEnabled(false);
  QApplication::processEvents();
  // Serve window events during the build, but not more often than every 10 ms.
  QElapsedTimer sinceYield;
  sinceYield.start();
  env.yield = [&sinceYield] {
    if (sinceYield.elapsed() < 10) return;
    QApplication::processEvents();
    sinceYield.restart();
  };
  QtMessageBoxes boxes;
  const auto failure = RunBuild(data, env, ReportInMessageBoxes(boxes));
  window.setEnabled(true);
  window.show();
  QApplication::processEvents();
  return ExitStatus(failure, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::string buildFolder = ExecutableFolder();
  BuildData data = HandOffBuildData(buildFolder);
  // Nothing to build ends the Builder as a build without failure does.
  if (!OrdinaryFileExists(data.sourcePath)) return ExitStatus(std::nullopt, std::cerr);
  const BuildEnvironment env{buildFolder, CurrentFolder(), ReadRegionalSettings().decimalSeparator, {}};
  if (DetectUiMode() == UiMode::Gui) return BuildInWindow(argc, argv, data, env);
  return BuildOnTerminal(data, env);
}
