#include "editor/core/build_hand_off.h"

#include "editor/core/document_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

Failure BuildFailure(const BuilderEnd& end, std::string_view builderPath, std::string_view outputPath,
                     std::string_view failureLine) {
  Failure failure;
  if (!end.started) {
    failure = NumberedFailure(kFileNotFound, std::string(builderPath));
  } else if (!end.exitedNormally) {
    failure = {Utf8ToCp1251("Сборщик завершился аварийно."), std::string(builderPath)};
  } else if (end.exitStatus != 0) {
    failure.text = NumberedText(end.exitStatus, failureLine);
  } else {
    failure = NumberedFailure(kFileNotFound, std::string(outputPath));
  }
  failure.text = Utf8ToCp1251("Сборка не удалась.") + "\n" + failure.text;
  return failure;
}

namespace {

void CopyFile(std::string_view from, std::string_view to) {
  const std::string bytes = ReadFileBytes(from);
  ByteFileWriter writer(to);
  writer.Write(bytes);
  writer.Close();
}

}  // namespace

std::string HandOffFiles::HandOffFile() const { return editorFolder_ + kHandOffSourceName; }

std::string HandOffFiles::HandOffOutput() const { return editorFolder_ + kHandOffOutputName; }

std::string HandOffFiles::Builder() const { return editorFolder_ + kBuilderProgramName; }

std::string ProgramFilePath(std::string_view sourcePath) {
  const std::string name = FileNamePart(sourcePath);
  const size_t dot = name.rfind('.');
  return FolderPart(sourcePath) + name.substr(0, dot) + ".exe";
}

Result<> PrepareHandOff(const HandOffFiles& files, std::string_view sourcePath) {
  try {
    DeleteFileIfExists(files.HandOffOutput());
    CopyFile(sourcePath, files.HandOffFile());
    return {};
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
  }
}

Result<std::string> FetchProgram(const HandOffFiles& files, std::string_view sourcePath, const BuilderEnd& end) {
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 &&
                     OrdinaryFileExists(files.HandOffOutput());
  if (!built) {
    return BuildFailure(end, files.Builder(), files.HandOffOutput(),
                        FindFailureLine(FromTerminalText(end.standardError)));
  }
  std::string programPath = ProgramFilePath(sourcePath);
  try {
    CopyFile(files.HandOffOutput(), programPath);
    return programPath;
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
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
