#include "builder/app/command_line_build.h"

#include <ostream>

#include "builder/core/builder_startup.h"
#include "platform/terminal_text.h"

namespace zelta {
namespace {

// Where a failure is reported: the line it concerns, else the file it names, else the source.
SourcePlace FailurePlace(const BuildData& data, const NumberedError& failure) {
  if (!data.failurePlace.file.empty()) return data.failurePlace;
  return {failure.file().empty() ? data.sourcePath : failure.file(), 0};
}

int Build(const BuilderCommand& command, const CommandLineEnvironment& env, std::ostream& standardError) {
  BuildData data;
  data.sourcePath = command.source;
  data.outputPath = command.output;
  const BuildEnvironment build{env.toolFolder, SourceFolder(command.source, env.currentFolder), env.decimalSeparator,
                               {}};
  const auto nobodyAnswers = [](const NumberedError&) { return false; };
  const std::optional<NumberedError> failure = RunBuild(data, build, nobodyAnswers);
  if (!failure) return 0;
  standardError << ToTerminalText(WriteLocatedFailureLine(FailurePlace(data, *failure), *failure)) << std::endl;
  return failure->number();
}

}  // namespace

int RunBuilderCommand(const BuilderCommand& command, const CommandLineEnvironment& env, std::ostream& standardError) {
  return Build(command, env, standardError);
}

}  // namespace zelta
