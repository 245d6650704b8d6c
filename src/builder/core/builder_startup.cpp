/*
 * Starts and ends one build. RunBuild drives linking and then image writing through a single
 * StepRunner, and returns the first NumberedError that escapes as a value. The report helpers show
 * a failure as a message box, and ExitStatus turns the outcome into the process status.
 * BuildWithWindow chains these for GUI mode.
 */
#include "builder/core/builder_startup.h"

#include <ostream>

#include "platform/paths.h"
#include "platform/terminal_text.h"
#include "text/cp1251_case.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

BuildData HandOffBuildData(const std::string& buildFolder) {
  BuildData data;
  data.sourcePath = WithSeparator(buildFolder) + kHandOffSourceName;
  data.outputPath = WithSeparator(buildFolder) + kHandOffOutputName;
  return data;
}

std::optional<NumberedError> RunBuild(BuildData& data, const BuildEnvironment& env, const StepRunner::Report& report) {
  StepRunner steps(report);
  try {
    LinkProgram(data, env, steps);
    // Writing starts only when linking returned without throwing; the first failure that escapes
    // ends both stages.
    WriteProgramImage(data, env, steps);
  } catch (const NumberedError& error) {
    return error;
  }
  return std::nullopt;
}

MessageBoxRequest ReportRequest(const NumberedError& error) {
  std::string text = ErrorDescription(error.number());
  if (!error.file().empty()) text += "\n" + error.file();
  // Only the cause's first character is raised to upper case; the rest keeps its case.
  if (!error.cause().empty()) text += "\n" + ToUpper(error.cause().substr(0, 1)) + error.cause().substr(1);
  return {FailureTitle(error.number()), text, MessageIcon::Stop, MessageButtons::Ok};
}

StepRunner::Report ReportInMessageBoxes(MessageBoxes& boxes) {
  // The report counts as answered when Show returns a value. `boxes` is captured by reference, so
  // it must outlive the returned function.
  return [&boxes](const NumberedError& error) { return boxes.Show(ReportRequest(error)).has_value(); };
}

int BuildWithWindow(BuildData& data, BuildEnvironment env, BuildWindow& window, std::ostream& standardError) {
  // `env` is taken by value, so the hook is set on this copy only.
  env.yield = [&window] { window.Yield(); };
  const auto failure = RunBuild(data, env, ReportInMessageBoxes(window.Boxes()));
  // Shown after a failure as well as after success, before the exit status is written.
  window.ShowFinished();
  return ExitStatus(failure, standardError);
}

int ExitStatus(const std::optional<NumberedError>& failure, std::ostream& standardError) {
  if (!failure) return 0;
  standardError << ToTerminalText(WriteFailureLine(*failure)) << std::endl;
  return failure->number();
}

}  // namespace zelta
