// Reading the examples and their markers out of a Markdown document.
#include "guide_examples.h"

#include <gtest/gtest.h>

namespace zelta::test {
namespace {

TEST(ParseGuide, ReadsAProgramWithItsInputOutputsAndFiles) {
  const GuideDocument guide = ParseGuide(
      "# Guide\n## A first program!\nText.\n```zelta\nFUNCTION MAIN {}\nHALT\nENDFUNC\n```\n"
      "<!-- input -->\n```text\nАнна\n\n```\n"
      "<!-- output ru_RU.UTF-8 -->\n```text\n2,5\n```\n"
      "<!-- output C.UTF-8, not compared -->\n```text\n2.5\n```\n"
      "<!-- file out.txt -->\n```text\nline\n```\n"
      "```sh\nls\n```\n"
      "```zelta\nFUNCTION MAIN {}\nENDFUNC\n```\n<!-- output C.UTF-8 -->\n```\n```\n");
  ASSERT_TRUE(guide.problems.empty()) << guide.problems.front();
  ASSERT_EQ(guide.examples.size(), 2u);
  const GuideExample& first = guide.examples[0];
  EXPECT_EQ(first.name, "A_first_program_1");
  EXPECT_EQ(first.line, 4);
  EXPECT_EQ(first.source, "FUNCTION MAIN {}\nHALT\nENDFUNC\n");
  EXPECT_EQ(first.input, "Анна\n\n");
  ASSERT_EQ(first.outputs.size(), 2u);
  EXPECT_EQ(first.outputs[0].locale, "ru_RU.UTF-8");
  EXPECT_EQ(first.outputs[0].text, "2,5\n");
  EXPECT_TRUE(first.outputs[0].compared);
  EXPECT_EQ(first.outputs[1].locale, "C.UTF-8");
  EXPECT_FALSE(first.outputs[1].compared);
  ASSERT_EQ(first.files.size(), 1u);
  EXPECT_EQ(first.files[0].name, "out.txt");
  EXPECT_EQ(first.files[0].text, "line\n");
  EXPECT_EQ(guide.examples[1].name, "A_first_program_2");
  EXPECT_EQ(guide.examples[1].outputs[0].text, "");
}

TEST(ParseGuide, LibrariesAndComponentsAreNoExamples) {
  const GuideDocument guide = ParseGuide(
      "<!-- library Greet.zti -->\n```zelta\nFUNCTION Greet {}\nENDFUNC\n```\n"
      "<!-- component Hello.dll -->\n```c\nint x;\n```\n"
      "```c\nnot compiled\n```\n");
  EXPECT_TRUE(guide.problems.empty());
  EXPECT_TRUE(guide.examples.empty());
  ASSERT_EQ(guide.libraries.size(), 1u);
  EXPECT_EQ(guide.libraries[0].name, "Greet.zti");
  EXPECT_EQ(guide.libraries[0].text, "FUNCTION Greet {}\nENDFUNC\n");
  ASSERT_EQ(guide.components.size(), 1u);
  EXPECT_EQ(guide.components[0].name, "Hello.dll");
}

TEST(ParseGuide, ReportsWhatWouldLeaveAnExampleUnchecked) {
  const std::string program = "```zelta\nFUNCTION MAIN {}\nENDFUNC\n```\n";
  const std::string output = "<!-- output ru_RU.UTF-8 -->\n```text\nx\n```\n";
  struct Case {
    std::string markdown;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {program, "line 1: the program has no <!-- output LOCALE --> block"},
      {output, "line 1: the marker belongs to no program"},
      {program + output + "<!-- output ru_RU.UTF-8 -->\n\n```text\nx\n```\n", "line 9: a marker must stand directly before"},
      {program + output + "<!-- output de_DE.UTF-8 -->\n```text\nx\n```\n", "line 9: unknown marker \"output de_DE.UTF-8\""},
      {program + output + output, "line 9: a second output for ru_RU.UTF-8"},
      {program + output + "<!-- outptu ru_RU.UTF-8 -->\n```text\nx\n```\n", "line 9: unknown marker \"outptu"},
      {program + output + "<!-- file out.txt -->\n```zelta\nx\n```\n", "line 10: a ```zelta block is a program"},
      {program + output + "<!-- input -->", "line 9: a marker must stand directly before"},
      {program + output + "```text\nopen", "line 9: the fenced block is not closed"},
  };
  for (const Case& c : cases) {
    const GuideDocument guide = ParseGuide(c.markdown);
    ASSERT_EQ(guide.problems.size(), 1u) << c.markdown;
    EXPECT_TRUE(guide.problems[0].starts_with(c.problem)) << guide.problems[0];
  }
}

}  // namespace
}  // namespace zelta::test
