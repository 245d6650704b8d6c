/*
 * The command-line build uses no hand-off files, because the Builder writes the program directly
 * to ProgramFilePath of the source. Success is therefore checked at that path, and a failure
 * reuses BuildFailure with the line that FindLocatedFailureLine picks.
 */
#include "editor/core/command_line_build.h"

#include "editor/core/replacing_file.h"
#include "platform/terminal_text.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

std::vector<std::string> CommandLineBuildArguments(std::string_view sourcePath) {
  // Example: "/p/a.ztc" gives the arguments -o /p/a.exe -- /p/a.ztc.
  return {"-o", ProgramFilePath(sourcePath), "--", std::string(sourcePath)};
}

Result<std::string> CommandLineBuildProgram(std::string_view builderPath, std::string_view sourcePath,
                                            const BuilderEnd& end) {
  std::string programPath = ProgramFilePath(sourcePath);
  // Status 0 counts only if the program file exists as an ordinary file at the expected path.
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 && IsOrdinaryNativeFile(programPath);
  if (!built) {
    return BuildFailure(end, builderPath, programPath, FindLocatedFailureLine(FromTerminalText(end.standardError)));
  }
  return programPath;
}

}  // namespace zelta
