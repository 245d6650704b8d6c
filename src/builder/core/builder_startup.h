// The Builder's start-up and hand-off: it builds the hand-off source of its own folder into the
// hand-off output beside it (toolchain/toolchain_contract.h names both), and ends at once when
// there is no hand-off source.
//
// Exit status: 0 after a successful build or when there was nothing to build; the failure's
// number (5, 6, 52, 53, 57, 61, 70, 75, 76) when the build ended on a failure, after the failure
// line on standard error.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "builder/core/build_procedure.h"
#include "builder/core/build_window.h"
#include "platform/message_box.h"

namespace zelta {

// The build data with the source and output fields set for a build folder.
BuildData HandOffBuildData(const std::string& buildFolder);

// Runs the build; the failure that ended it, if any.
std::optional<NumberedError> RunBuild(BuildData& data, const BuildEnvironment& env, const StepRunner::Report& report);

// The build error report as a message box: the title "Ошибка N", the failure's description with
// the file it concerns and its cause on lines of their own, the Stop icon and OK. The report is
// answered when the box gives an answer.
MessageBoxRequest ReportRequest(const NumberedError& error);
StepRunner::Report ReportInMessageBoxes(MessageBoxes& boxes);

// A build in GUI mode: its reports in the window system's boxes, its events served while it runs,
// the picture window shown when it has finished; then ExitStatus.
int BuildWithWindow(BuildData& data, BuildEnvironment env, BuildWindow& window, std::ostream& standardError);

// How the Builder ends after a build: 0, or the failure's number once its failure line has been
// written to `standardError` in the terminal's charset.
int ExitStatus(const std::optional<NumberedError>& failure, std::ostream& standardError);

}  // namespace zelta
