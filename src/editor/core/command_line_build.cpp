#include "editor/core/command_line_build.h"

#include "platform/paths.h"

namespace zelta {

std::vector<std::string> CommandLineBuildArguments(std::string_view sourcePath) {
  return {std::string(sourcePath), "-o", ProgramFilePath(sourcePath)};
}

Result<std::string> CommandLineBuildProgram(std::string_view builderPath, std::string_view sourcePath,
                                            const BuilderEnd& end) {
  std::string programPath = ProgramFilePath(sourcePath);
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 && OrdinaryFileExists(programPath);
  if (!built) return BuildFailure(end, builderPath, programPath);
  return programPath;
}

}  // namespace zelta
