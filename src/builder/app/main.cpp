// build.exe: builds the hand-off source of its own folder into the hand-off output and ends. No
// arguments are read. Qt is loaded in GUI mode only, and only when there is something to build.
#include <clocale>
#include <iostream>

#include "builder/app/build_window_loader.h"
#include "builder/core/builder_startup.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/tty_message_box.h"
#include "platform/ui_mode.h"

namespace {

using namespace zelta;

int BuildOnTerminal(BuildData& data, const BuildEnvironment& env) {
  TtyMessageBoxes boxes(std::cin, std::cout);
  return ExitStatus(RunBuild(data, env, ReportInMessageBoxes(boxes)), std::cerr);
}

int BuildInWindow(int& argc, char** argv, BuildData& data, const BuildEnvironment& env) {
  const std::unique_ptr<BuildWindow> window = LoadBuildWindow(argc, argv);
  if (!window) return 1;
  return BuildWithWindow(data, env, *window, std::cerr);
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
