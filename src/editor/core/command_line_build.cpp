#include "editor/core/command_line_build.h"

#include "editor/core/replacing_file.h"
#include "platform/terminal_text.h"

namespace zelta {
namespace {

constexpr std::string_view kErrorMark = ": error: ";

}  // namespace

std::vector<std::string> CommandLineBuildArguments(std::string_view sourcePath) {
  return {"-o", ProgramFilePath(sourcePath), "--", std::string(sourcePath)};
}

std::string FindLocatedFailureLine(std::string_view standardError) {
  const size_t mark = standardError.rfind(kErrorMark);
  if (mark == std::string_view::npos) return "";
  const size_t start = standardError.rfind('\n', mark) + 1;  // npos + 1 is the text's start
  std::string_view line = standardError.substr(start, standardError.find('\n', mark) - start);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  return std::string(line);
}

Result<std::string> CommandLineBuildProgram(std::string_view builderPath, std::string_view sourcePath,
                                            const BuilderEnd& end) {
  std::string programPath = ProgramFilePath(sourcePath);
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 && IsOrdinaryNativeFile(programPath);
  if (!built) {
    return BuildFailure(end, builderPath, programPath, FindLocatedFailureLine(FromTerminalText(end.standardError)));
  }
  return programPath;
}

}  // namespace zelta
