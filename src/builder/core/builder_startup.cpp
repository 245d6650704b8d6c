#include "builder/core/builder_startup.h"

#include "platform/paths.h"
#include "text/cp1251_codec.h"

namespace zelta {

BuildData HandOffBuildData(const std::string& buildFolder) {
  BuildData data;
  data.sourcePath = WithSeparator(buildFolder) + kHandOffFileName;
  data.outputPath = WithSeparator(buildFolder) + kHandOffOutputName;
  return data;
}

std::optional<NumberedError> RunBuild(BuildData& data, const BuildEnvironment& env, const StepRunner::Report& report) {
  StepRunner steps(report);
  try {
    LinkProgram(data, env, steps);
    WriteProgramImage(data, env, steps);
  } catch (const NumberedError& error) {
    return error;
  }
  return std::nullopt;
}

std::string ReportTitle(const NumberedError& error) {
  return Utf8ToCp1251("Ошибка ") + std::to_string(error.number());
}

std::string FailureLine(const NumberedError& error) {
  std::string line = "build.exe: " + ReportTitle(error) + ": " + ErrorDescription(error.number());
  if (!error.file().empty()) line += " (" + error.file() + ")";
  return line;
}

}  // namespace zelta
