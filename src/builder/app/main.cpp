// build.exe: builds BUILD_ of its own folder into BUILD_.EXE and ends. No arguments are read.
#include <QApplication>
#include <QElapsedTimer>
#include <clocale>
#include <iostream>

#include "builder/core/builder_startup.h"
#include "builder/ui/frm_main.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/terminal_text.h"
#include "platform/tty_message_box.h"
#include "platform/ui/qt_message_box.h"
#include "platform/ui_mode.h"

namespace {

using namespace zelta;

MessageBoxRequest ReportRequest(const NumberedError& error) {
  return {ReportTitle(error), ErrorDescription(error.number()), MessageIcon::Stop, MessageButtons::Ok};
}

int ExitStatus(const std::optional<NumberedError>& failure) {
  if (!failure) return 0;
  std::cerr << ToTerminalText(FailureLine(*failure)) << std::endl;
  return failure->number();
}

int BuildOnTerminal(BuildData& data, const BuildEnvironment& env) {
  TtyMessageBoxes boxes(std::cin, std::cout);
  return ExitStatus(RunBuild(data, env, [&](const NumberedError& error) {
    return boxes.Show(ReportRequest(error)).has_value();
  }));
}

int BuildInWindow(int argc, char** argv, BuildData& data, BuildEnvironment env) {
  QApplication app(argc, argv);
  FrmMain window;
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
  const auto failure = RunBuild(data, env, [&](const NumberedError& error) {
    boxes.Show(ReportRequest(error));
    return true;
  });
  window.setEnabled(true);
  window.show();
  QApplication::processEvents();
  return ExitStatus(failure);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::string buildFolder = ExecutableFolder();
  BuildData data = HandOffBuildData(buildFolder);
  if (!OrdinaryFileExists(data.sourcePath)) return 0;
  const BuildEnvironment env{buildFolder, CurrentFolder(), ReadRegionalSettings().decimalSeparator, {}};
  if (DetectUiMode() == UiMode::Gui) return BuildInWindow(argc, argv, data, env);
  return BuildOnTerminal(data, env);
}
