// A toolchain folder of a test's own with copies of the real programs of the build tree, and
// builds through its build.exe run as a process, the way the Editor hands a source over.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "support/process_run.h"

namespace zelta::test {

// A program or folder of the build tree's toolchain folder ("build.exe", "Zelta.dat", "zte.exe", "LIB").
std::filesystem::path ToolchainFile(const char* name);

// Copies files or folders of the build tree's toolchain folder into a folder, creating it.
void CopyFromToolchain(const std::filesystem::path& folder, std::initializer_list<const char*> names);

class RealToolchain {
 public:
  // Copies the named programs and folders (see ToolchainFile) into `folder`.
  RealToolchain(std::filesystem::path folder, std::initializer_list<const char*> names);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path handOffFile() const { return folder_ / "BUILD_"; }
  std::filesystem::path output() const { return folder_ / "BUILD_.EXE"; }

  // Runs build.exe in tty mode: the answers to its reports on standard input, the settings on top
  // of the test's own environment, in the working folder (empty: the test's own).
  ProcessResult RunBuilder(const std::string& answers = "", const std::map<std::string, std::string>& settings = {},
                           const std::string& workingFolder = "") const;

  // Writes the source (code page 1251 bytes) as the hand-off file, runs build.exe (in the working
  // folder, where libraries are also looked for) and, when it succeeds, moves the built image to
  // `image`.
  ProcessResult Build(std::string_view source, const std::filesystem::path& image,
                      const std::map<std::string, std::string>& settings = {},
                      const std::string& workingFolder = "") const;

 private:
  std::filesystem::path folder_;
};

}  // namespace zelta::test
