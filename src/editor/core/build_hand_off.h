// The Editor's side of a build: the source goes to "BUILD_" in the Editor's folder, the Builder
// (build.exe, same folder) writes "BUILD_.exe" there, and the Editor takes it away as the program
// file beside the source once the Builder's process has ended. All paths are code page 1251.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelta {

class HandOffFiles {
 public:
  explicit HandOffFiles(std::string editorFolder) : editorFolder_(std::move(editorFolder)) {}
  std::string HandOffFile() const { return editorFolder_ + "BUILD_"; }
  std::string HandOffOutput() const { return editorFolder_ + "BUILD_.exe"; }
  std::string Builder() const { return editorFolder_ + "build.exe"; }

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

// A build either gives the program file or a failure text for the user.
struct BuildResult {
  std::optional<std::string> programPath;
  std::string failure;  // code page 1251; empty on success
};

// Copies the source to the hand-off file (replacing it) and removes a hand-off output left by an
// earlier build, so that only this build's output can be taken. A failure text, or empty.
std::string PrepareHandOff(const HandOffFiles& files, std::string_view sourcePath);

// After the Builder's process ended: a build that failed or wrote nothing gives its failure;
// otherwise the hand-off output is copied to the program file (replacing it, executable).
BuildResult FetchProgram(const HandOffFiles& files, std::string_view sourcePath, const BuilderEnd& end);

// Deletes the hand-off file, then the hand-off output; failures are ignored.
void RemoveHandOffFiles(const HandOffFiles& files);

}  // namespace zelta
