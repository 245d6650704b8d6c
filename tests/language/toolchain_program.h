// A program built by the real build.exe of a temporary toolchain folder and run as a process in
// tty mode: the way the guide's examples and the language test programs run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "guide_examples.h"
#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta::test {

// A source written in UTF-8 with LF line ends as the Builder reads it: code page 1251, CR LF.
std::string SourceBytes(std::string_view utf8Source);

class ToolchainProgram {
 public:
  ToolchainProgram();

  // The program's folder: the Builder's current folder and the folder the program runs in.
  std::filesystem::path folder() const { return temp.path() / "work"; }

  // A library for #INCLUDE, written in the program's folder.
  void AddLibrary(const NamedText& library) const;
  // A file copied into the program's folder.
  void AddFile(const std::filesystem::path& file) const;
  // Compiles a component library's C source into the program's folder; the compiler's complaints
  // when it fails.
  std::string CompileComponent(const NamedText& component) const;

  // Builds the source as prog.exe under the locale; the Builder's exit status and errors.
  ProcessResult Build(std::string_view utf8Source, const std::string& locale) const;
  // Runs prog.exe in tty mode under the locale with the standard input.
  ProcessResult Run(const std::string& locale, const std::string& input) const;

  TempFolder temp;
  RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
};

}  // namespace zelta::test
