// The Builder's start-up and hand-off: it builds "BUILD_" of its own folder into "BUILD_.EXE"
// beside it, and ends at once when there is no "BUILD_".
//
// Exit status: 0 after a successful build or when there was nothing to build; the failure's
// number (5, 6, 52, 53, 57, 61, 70, 75, 76) when the build ended on a failure.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "builder/core/build_procedure.h"

namespace zelta {

inline constexpr const char* kHandOffFileName = "BUILD_";
inline constexpr const char* kHandOffOutputName = "BUILD_.EXE";

// The build data with the source and output fields set for a build folder.
BuildData HandOffBuildData(const std::string& buildFolder);

// Runs the build; the failure that ended it, if any.
std::optional<NumberedError> RunBuild(BuildData& data, const BuildEnvironment& env, const StepRunner::Report& report);

// The report's title ("Ошибка " and the number) and the one line for standard error.
std::string ReportTitle(const NumberedError& error);
std::string FailureLine(const NumberedError& error);

}  // namespace zelta
