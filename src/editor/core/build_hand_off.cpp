/*
 * A hand-off build runs in order. PrepareHandOff removes any old output and writes the converted
 * source into the Editor folder. After the Builder has run, FetchProgram checks how it ended and
 * copies its output beside the source, and RemoveHandOffFiles deletes both files. HandOffFiles
 * only appends the contract's names to the folder string, so that folder must end in a separator.
 * BuildFailure is shared with the command-line build and picks a single cause for the message.
 */
#include "editor/core/build_hand_off.h"

#include "editor/core/document_encoding.h"
#include "editor/core/document_state.h"
#include "editor/core/replacing_file.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"
#include "toolchain/toolchain_contract.h"


namespace zelta {

Failure BuildFailure(const BuilderEnd& end, std::string_view builderPath, std::string_view outputPath,
                     std::string_view failureLine) {
  Failure failure;
  // Causes are tested in this order: not started, crashed, nonzero status, and last a missing
  // output, which is reached only when the process ended with status 0. Example: status 3 with an
  // empty failureLine gives NumberedText(3, "").
  if (!end.started) {
    failure = NamingSystemFile(NumberedFailure(kFileNotFound, Utf8ToCp1251(builderPath)), std::string(builderPath));
  } else if (!end.exitedNormally) {
    failure = {Utf8ToCp1251("Сборщик завершился аварийно."), Utf8ToCp1251(builderPath), std::string(builderPath)};
  } else if (end.exitStatus != 0) {
    // The Builder's own line names the failure and its cause; without one, its number does.
    failure.text = failureLine.empty() ? NumberedText(end.exitStatus, "") : std::string(failureLine);
  } else {
    failure = NamingSystemFile(NumberedFailure(kFileNotFound, Utf8ToCp1251(outputPath)), std::string(outputPath));
  }
  // The summary comes first and the cause after a line break, which ReportCommandFailure shows in
  // parentheses after it.
  failure.text = Utf8ToCp1251("Сборка не удалась.") + "\n" + failure.text;
  return failure;
}

std::string HandOffFiles::HandOffFile() const { return editorFolder_ + kHandOffSourceName; }

std::string HandOffFiles::HandOffOutput() const { return editorFolder_ + kHandOffOutputName; }

std::string HandOffFiles::Builder() const { return editorFolder_ + kBuilderProgramName; }

std::string ProgramFilePath(std::string_view sourcePath) {
  const std::string name = FileNamePart(sourcePath);
  // Example: "/p/a.b.ztc" gives "/p/a.b.exe"; for "/p/make" rfind gives npos, substr keeps the
  // whole name, and the result is "/p/make.exe".
  const size_t dot = name.rfind('.');
  return FolderPart(sourcePath) + name.substr(0, dot) + ".exe";
}

Result<> PrepareHandOff(const HandOffFiles& files, std::string_view sourcePath) {
  // Removing the old output first keeps a Builder that writes nothing from leaving an earlier
  // program to be taken as this build's.
  RemoveNativeFile(files.HandOffOutput());
  const Result<std::string> source = ReadWholeNativeFile(std::string(sourcePath));
  if (!source.ok()) return source.failure();
  const Result<std::string> handOff = HandOffSourceBytes(source.value(), sourcePath);
  if (!handOff.ok()) return handOff.failure();
  return WriteWholeNativeFile(files.HandOffFile(), handOff.value());
}

Result<std::string> FetchProgram(const HandOffFiles& files, std::string_view sourcePath, const BuilderEnd& end) {
  // Status 0 alone is not enough: the output must also exist as an ordinary file, otherwise
  // BuildFailure reports it as missing.
  const bool built = end.started && end.exitedNormally && end.exitStatus == 0 && IsOrdinaryNativeFile(files.HandOffOutput());
  if (!built) {
    return BuildFailure(end, files.Builder(), files.HandOffOutput(), FindFailureLine(FromTerminalText(end.standardError)));
  }
  const Result<std::string> image = ReadWholeNativeFile(files.HandOffOutput());
  if (!image.ok()) return image.failure();
  std::string programPath = ProgramFilePath(sourcePath);
  // The Program kind is passed so the copy is written as an executable, replacing any earlier
  // program file.
  const Result<> written = WriteWholeNativeFile(programPath, image.value(), WholeFileKind::Program);
  if (!written.ok()) return written.failure();
  return programPath;
}

void RemoveHandOffFiles(const HandOffFiles& files) {
  RemoveNativeFile(files.HandOffFile());
  RemoveNativeFile(files.HandOffOutput());
}

}  // namespace zelta
