// The language test programs (programs/*.ztc): each is built by the real build.exe and run in tty
// mode; what it prints and the files it writes must be what its own comment lines expect. The
// libraries of the folder (*.zti) lie beside every program.
#include <gtest/gtest.h>

#include <algorithm>

#include "comparable_output.h"
#include "program_expectations.h"
#include "toolchain_program.h"

namespace zelta::test {
namespace {

namespace fs = std::filesystem;

const fs::path kPrograms = ZELTA_LANGUAGE_PROGRAMS_DIR;

// A file of the programs folder, by its name.
struct ProgramFile {
  fs::path name;
  bool operator<(const ProgramFile& other) const { return name < other.name; }
};

void PrintTo(const ProgramFile& file, std::ostream* out) { *out << file.name.string(); }

std::vector<ProgramFile> FilesEndingWith(const std::string& extension) {
  std::vector<ProgramFile> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kPrograms))
    if (entry.path().extension() == extension) files.push_back({entry.path().filename()});
  std::sort(files.begin(), files.end());
  return files;
}

std::string ProgramName(const testing::TestParamInfo<ProgramFile>& info) {
  std::string name = info.param.name.stem().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

class LanguageProgram : public testing::TestWithParam<ProgramFile> {};

TEST_P(LanguageProgram, PrintsWhatItExpects) {
  const std::string source = ReadBytes(kPrograms / GetParam().name);
  const ProgramExpectations expected = ReadExpectations(source);
  for (const std::string& problem : expected.problems) ADD_FAILURE() << problem;

  ToolchainProgram program;
  for (const ProgramFile& library : FilesEndingWith(".zti"))
    program.AddLibrary({library.name.string(), ReadBytes(kPrograms / library.name)});
  const ProcessResult built = program.Build(source, expected.locale);
  ASSERT_EQ(built.exitStatus, 0) << built.err;

  const ProcessResult ran = program.Run(expected.locale, expected.input);
  EXPECT_EQ(ran.exitStatus, 0) << "a test program ends with HALT";
  EXPECT_EQ(ComparableOutput(ran.out), ComparableOutput(expected.output));
  for (const NamedText& file : expected.files) {
    EXPECT_EQ(ComparableFileText(ReadBytes(program.folder() / file.name)), ComparableOutput(file.text)) << file.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, LanguageProgram, testing::ValuesIn(FilesEndingWith(".ztc")), ProgramName);

}  // namespace
}  // namespace zelta::test
