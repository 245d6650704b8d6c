// A toolchain folder in a temporary folder for in-process builds: a stub, LIB/, a current folder,
// and the build data of the hand-off files.
#pragma once

#include <string>
#include <vector>

#include "builder/core/build_procedure.h"
#include "builder/core/builder_startup.h"
#include "support/temp_folder.h"

namespace zelta::test {

inline const std::string kTestStub = "\x7F" "ELF stub | || ||| |||| end";

struct BuildRun {
  std::optional<NumberedError> failure;
  std::vector<int> reported;  // numbers of the reports shown, in order
  std::string linked;         // the linked text, codes written as $<n>
  std::string entryCode;
};

class BuildFixture {
 public:
  BuildFixture();
  std::string toolFolder() const { return temp.slashed() + "tool/"; }
  std::string currentFolder() const { return temp.slashed() + "cwd/"; }
  void WriteSource(std::string_view bytes) const { temp.Write("tool/BUILD_", bytes); }
  void WriteLibrary(const std::string& name, std::string_view bytes) const { temp.Write("tool/LIB/" + name, bytes); }
  std::string OutputBytes() const { return ReadBytes(temp.path() / "tool" / "BUILD_.EXE"); }
  // The names of the files (not folders) in the toolchain folder, sorted.
  std::vector<std::string> ToolFiles() const;

  // Links and writes the image; `answers` reports are answered, then nobody answers.
  BuildRun Build(char decimalSeparator = '.', int answers = 3) const;
  // Links only.
  BuildRun Link(char decimalSeparator = '.') const;

  TempFolder temp;
};

// The linked text with every "$" and code written as "$<n>" (n the ordinal), for readable tests.
std::string ReadableCodes(std::string_view text);

// A source text from lines, joined with CR LF.
std::string Lines(std::initializer_list<std::string_view> lines);

}  // namespace zelta::test
