// The Editor's side of a build: the source goes to the hand-off source in the Editor's folder, the
// Builder (same folder) writes the hand-off output there, and the Editor takes it away as the
// program file beside the source once the Builder's process has ended. The names are those of
// toolchain/toolchain_contract.h. All paths are the file system's own names (UTF-8 bytes here).
#pragma once

#include <string>
#include <string_view>

#include "editor/core/failure.h"

namespace zelta {

class HandOffFiles {
 public:
  explicit HandOffFiles(std::string editorFolder) : editorFolder_(std::move(editorFolder)) {}
  std::string HandOffFile() const;
  std::string HandOffOutput() const;
  std::string Builder() const;

 private:
  std::string editorFolder_;
};

// The source path with the last extension of its file name replaced by ".exe" (a name without
// an extension gets ".exe" appended).
std::string ProgramFilePath(std::string_view sourcePath);

// How the Builder's process ended.
struct BuilderEnd {
  bool started = true;
  bool exitedNormally = true;
  int exitStatus = 0;          // 0, or the number of the failure that ended the build
  std::string standardError;   // in the terminal's charset, as the Builder wrote it
};

// The failure of a build that did not give its output: the Builder did not start, crashed, ended
// with a failure's number (shown with `failureLine`, the line of its standard error that names
// the failure, code page 1251), or wrote nothing.
Failure BuildFailure(const BuilderEnd& end, std::string_view builderPath, std::string_view outputPath,
                     std::string_view failureLine);

// Writes the source to the hand-off file (replacing it) in code page 1251 with CR LF, whatever
// the source's own form, and removes a hand-off output left by an earlier build, so that only this
// build's output can be taken. A UTF-8 source holding a character that the code page lacks fails
// naming its file and line.
Result<> PrepareHandOff(const HandOffFiles& files, std::string_view sourcePath);

// After the Builder's process ended: a build that failed or wrote nothing gives its failure;
// otherwise the hand-off output is copied to the program file (replacing it, executable), whose
// path is the result.
Result<std::string> FetchProgram(const HandOffFiles& files, std::string_view sourcePath, const BuilderEnd& end);

// Deletes the hand-off file, then the hand-off output; failures are ignored.
void RemoveHandOffFiles(const HandOffFiles& files);

}  // namespace zelta
