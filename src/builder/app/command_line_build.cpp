#include "builder/app/command_line_build.h"

#include <ostream>

#include "builder/core/builder_startup.h"
#include "checker/checker.h"
#include "platform/terminal_text.h"

namespace zelta {
namespace {

// The exit status of a check that found errors (or warnings, with --werror).
constexpr int kCheckFailed = 1;

// Where a failure is reported: the line it concerns, else the file it names, else the source.
SourcePlace FailurePlace(const BuildData& data, const NumberedError& failure) {
  if (!data.failurePlace.file.empty()) return data.failurePlace;
  return {failure.file().empty() ? data.sourcePath : failure.file(), 0};
}

// Writes the checker's findings (warnings only, or all); whether any stops the command.
bool ReportFindings(const BuilderCommand& command, const CommandLineEnvironment& env, bool warningsOnly,
                    std::ostream& standardError) {
  const std::vector<Diagnostic> findings =
      CheckProgram(command.source, env.toolFolder, SourceFolder(command.source, env.currentFolder));
  for (const Diagnostic& finding : findings)
    if (!warningsOnly || finding.severity == Severity::Warning)
      standardError << ToTerminalText(FormatDiagnostic(finding)) << '\n';
  standardError.flush();
  const size_t warnings = CountOf(findings, Severity::Warning);
  return (!warningsOnly && CountOf(findings, Severity::Error) > 0) || (command.warningsAreErrors && warnings > 0);
}

int Build(const BuilderCommand& command, const CommandLineEnvironment& env, std::ostream& standardError) {
  // The Builder's own failures are its errors; the checker adds its warnings.
  if (ReportFindings(command, env, true, standardError)) return kCheckFailed;
  BuildData data;
  data.sourcePath = command.source;
  data.outputPath = command.output;
  data.writeSourceMap = true;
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
  if (command.action == BuilderAction::Check)
    return ReportFindings(command, env, false, standardError) ? kCheckFailed : 0;
  return Build(command, env, standardError);
}

}  // namespace zelta
