// build.exe: without arguments, builds the hand-off source of its own folder into the hand-off
// output and ends; with arguments, builds the source they name (builder/core/command_line.h).
// Qt is loaded in GUI mode of the hand-off only, and only when there is something to build.
#include <clocale>
#include <iostream>
#include <variant>
#include <vector>

#include "builder/app/build_window_loader.h"
#include "builder/app/command_line_build.h"
#include "builder/core/builder_startup.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/terminal_text.h"
#include "platform/tty_message_box.h"
#include "platform/ui_mode.h"
#include "toolchain/toolchain_contract.h"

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

int HandOff(int& argc, char** argv) {
  const std::string buildFolder = ExecutableFolder();
  BuildData data = HandOffBuildData(buildFolder);
  // Nothing to build ends the Builder as a build without failure does.
  if (!OrdinaryFileExists(data.sourcePath)) return ExitStatus(std::nullopt, std::cerr);
  const BuildEnvironment env{buildFolder, CurrentFolder(), ReadRegionalSettings().decimalSeparator, {}};
  if (DetectUiMode() == UiMode::Gui) return BuildInWindow(argc, argv, data, env);
  return BuildOnTerminal(data, env);
}

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(FromTerminalText(argv[i]));
  return arguments;
}

int RunCommand(const BuilderCommand& command) {
  if (command.action == BuilderAction::Help) {
    std::cout << ToTerminalText(BuilderUsage());
    return 0;
  }
  if (command.action == BuilderAction::Version) {
    std::cout << kBuilderProgramName << " " << ZELTA_VERSION << std::endl;
    return 0;
  }
  const CommandLineEnvironment env{ExecutableFolder(), CurrentFolder(), ReadRegionalSettings().decimalSeparator};
  return RunBuilderCommand(command, env, std::cerr);
}

int ReportUsageError(const UsageError& error) {
  std::cerr << kBuilderProgramName << ": " << ToTerminalText(error.message) << "\n" << ToTerminalText(BuilderUsage());
  return kInvalidArgument;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const auto command = ReadBuilderCommandLine(Arguments(argc, argv));
  if (const auto* error = std::get_if<UsageError>(&command)) return ReportUsageError(*error);
  if (std::get<BuilderCommand>(command).action == BuilderAction::HandOff) return HandOff(argc, argv);
  return RunCommand(std::get<BuilderCommand>(command));
}
