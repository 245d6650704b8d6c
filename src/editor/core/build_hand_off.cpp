#include "editor/core/build_hand_off.h"

#include "editor/core/document_state.h"
#include "platform/error_numbers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"
#include "text/trim.h"

namespace zelta {
namespace {

// The Builder's own failure line ("build.exe: Ошибка N: ... (file)"), the last one it wrote.
std::string BuilderFailureLine(std::string_view standardError) {
  const size_t start = standardError.rfind("build.exe:");
  if (start == std::string_view::npos) return "";
  const std::string_view line = standardError.substr(start);
  return std::string(TrimRight(line.substr(0, line.find_first_of("\r\n"))));
}

std::string FailureText(int number, std::string_view detail) {
  std::string text = Utf8ToCp1251("Ошибка ") + std::to_string(number) + ": " + ErrorDescription(number);
  if (!detail.empty()) (text += "\n") += detail;
  return text;
}

std::string BuildFailureText(const BuilderEnd& end, const HandOffFiles& files) {
  const std::string heading = Utf8ToCp1251("Сборка не удалась.") + "\n";
  if (!end.started) return heading + FailureText(kFileNotFound, files.Builder());
  if (!end.exitedNormally) return heading + Utf8ToCp1251("Сборщик завершился аварийно.");
  const std::string builderLine = BuilderFailureLine(FromTerminalText(end.standardError));
  if (end.exitStatus != 0) return heading + FailureText(end.exitStatus, builderLine);
  return heading + FailureText(kFileNotFound, files.HandOffOutput());
}

void CopyFile(std::string_view from, std::string_view to) {
  const std::string bytes = ReadFileBytes(from);
  ByteFileWriter writer(to);
  writer.Write(bytes);
  writer.Close();
}

}  // namespace

std::string ProgramFilePath(std::string_view sourcePath) {
  const std::string name = FileNamePart(sourcePath);
  const size_t dot = name.rfind('.');
  return FolderPart(sourcePath) + name.substr(0, dot) + ".exe";
}

std::string PrepareHandOff(const HandOffFiles& files, std::string_view sourcePath) {
  try {
    DeleteFileIfExists(files.HandOffOutput());
    CopyFile(sourcePath, files.HandOffFile());
    return "";
  } catch (const NumberedError& error) {
    return FailureText(error.number(), error.file());
  }
}

BuildResult FetchProgram(const HandOffFiles& files, std::string_view sourcePath, const BuilderEnd& end) {
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 &&
                     OrdinaryFileExists(files.HandOffOutput());
  if (!built) return {std::nullopt, BuildFailureText(end, files)};
  const std::string programPath = ProgramFilePath(sourcePath);
  try {
    CopyFile(files.HandOffOutput(), programPath);
    return {programPath, ""};
  } catch (const NumberedError& error) {
    return {std::nullopt, FailureText(error.number(), error.file())};
  }
}

void RemoveHandOffFiles(const HandOffFiles& files) {
  for (const std::string& path : {files.HandOffFile(), files.HandOffOutput()}) {
    try {
      DeleteFileIfExists(path);
    } catch (const NumberedError&) {
      // Nothing is reported when a hand-off file cannot be removed.
    }
  }
}

}  // namespace zelta
