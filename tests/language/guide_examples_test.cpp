// Every example of the language guide and of the components guide, built by the real build.exe
// and run in tty mode under the locale its output block names: one test per example and locale.
#include <gtest/gtest.h>

#include <map>

#include "comparable_output.h"
#include "guide_examples.h"
#include "toolchain_program.h"

namespace zelta::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kGuides = {"language.md", "components.md"};

// Parses each guide once and keeps it in a static map, so instantiation, test names, PrintTo and
// the tests all index the same examples. std::map nodes never move, so the returned references
// stay valid.
const GuideDocument& Guide(const std::string& file) {
  static std::map<std::string, GuideDocument> parsed;
  if (!parsed.contains(file)) parsed[file] = ParseGuide(ReadBytes(fs::path(ZELTA_DOCS_DIR) / file));
  return parsed[file];
}

// Holds indexes into the cached guide rather than copies, so PrintTo and RunName look the example
// up there.
struct GuideRun {
  std::string guide;
  size_t example = 0;
  size_t output = 0;
};

void PrintTo(const GuideRun& run, std::ostream* out) {
  *out << "docs/" << run.guide << " line " << Guide(run.guide).examples[run.example].line << " "
       << Guide(run.guide).examples[run.example].outputs[run.output].locale;
}

// One run per example and output block. An example with no output block gets no run and shows up
// only as a problem in EveryExampleIsWellFormed.
std::vector<GuideRun> AllGuideRuns() {
  std::vector<GuideRun> runs;
  for (const std::string& guide : kGuides) {
    const std::vector<GuideExample>& examples = Guide(guide).examples;
    for (size_t example = 0; example < examples.size(); ++example)
      for (size_t output = 0; output < examples[example].outputs.size(); ++output) runs.push_back({guide, example, output});
  }
  return runs;
}

std::string RunName(const testing::TestParamInfo<GuideRun>& info) {
  const GuideExample& example = Guide(info.param.guide).examples[info.param.example];
  const std::string& locale = example.outputs[info.param.output].locale;
  // Any locale other than C.UTF-8 gets the suffix "ru", e.g. "language_A_first_program_1_ru".
  return fs::path(info.param.guide).stem().string() + "_" + example.name + "_" + (locale == "C.UTF-8" ? "C" : "ru");
}

class GuideExampleRun : public testing::TestWithParam<GuideRun> {};

TEST_P(GuideExampleRun, PrintsWhatTheGuideShows) {
  const GuideDocument& guide = Guide(GetParam().guide);
  const GuideExample& example = guide.examples[GetParam().example];
  const ExpectedOutput& expected = example.outputs[GetParam().output];

  ToolchainProgram program;
  // Every example gets all of its guide's libraries and components, and a component that fails to
  // compile stops the test.
  for (const NamedText& library : guide.libraries) program.AddLibrary(library);
  for (const NamedText& component : guide.components) ASSERT_EQ(program.CompileComponent(component), "");
  // ZELTA_CALC_DLL is copied beside the program for every example.
  program.AddFile(ZELTA_CALC_DLL);
  const ProcessResult built = program.Build(example.source, expected.locale);
  ASSERT_EQ(built.exitStatus, 0) << built.err;

  const ProcessResult ran = program.Run(expected.locale, example.input);
  EXPECT_EQ(ran.exitStatus, 0) << "an example ends with HALT";
  // An output that is not compared is still built and run, must exit with 0, and has its files
  // checked.
  if (expected.compared) {
    EXPECT_EQ(ComparableOutput(ran.out), ComparableOutput(expected.text));
  }
  for (const NamedText& file : example.files) {
    EXPECT_EQ(ComparableFileText(ReadBytes(program.folder() / file.name)), ComparableOutput(file.text)) << file.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Guides, GuideExampleRun, testing::ValuesIn(AllGuideRuns()), RunName);

// Parse problems are reported here once per guide, not in the run tests.
TEST(GuideDocuments, EveryExampleIsWellFormed) {
  for (const std::string& file : kGuides) {
    const GuideDocument& guide = Guide(file);
    EXPECT_FALSE(guide.examples.empty()) << file;
    for (const std::string& problem : guide.problems) ADD_FAILURE() << "docs/" << file << ", " << problem;
  }
}

}  // namespace
}  // namespace zelta::test
