// Reading the examples and their labels out of a Markdown document.
#include "guide_examples.h"

#include <gtest/gtest.h>

namespace zelta::test {
namespace {

TEST(ParseGuide, ReadsAProgramWithItsAnswersOutputsAndFiles) {
  const GuideDocument guide = ParseGuide(
      "# Guide\n## A first program!\nText.\n```zelta\nFUNCTION MAIN {}\nHALT\nENDFUNC\n```\n"
      "Answers:\n```text\nАнна\n\n```\n"
      "Output (ru_RU.UTF-8):\n```text\n2,5\n```\n"
      "  Output (C.UTF-8, not compared):\n```text\n2.5\n```\n"
      "File out.txt:\n```text\nline\n```\n"
      "Output:\n```sh\nls\n```\n"
      "```zelta\nFUNCTION MAIN {}\nENDFUNC\n```\nOutput (C.UTF-8):\n```\n```\n");
  // front() is read only when the assertion fails, that is, only when problems is not empty.
  ASSERT_TRUE(guide.problems.empty()) << guide.problems.front();
  ASSERT_EQ(guide.examples.size(), 2u);
  const GuideExample& first = guide.examples[0];
  EXPECT_EQ(first.name, "A_first_program_1");
  EXPECT_EQ(first.line, 4);
  EXPECT_EQ(first.source, "FUNCTION MAIN {}\nHALT\nENDFUNC\n");
  // The blank line inside the block stays part of the input.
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
  // A bare fence around nothing gives an empty expected output.
  EXPECT_EQ(guide.examples[1].outputs[0].text, "");
}

// The unlabelled ```c block is skipped, and with no program there is no missing-output problem.
TEST(ParseGuide, LibrariesAndComponentsAreNoExamples) {
  const GuideDocument guide = ParseGuide(
      "Library Greet.zti:\n```zelta\nFUNCTION Greet {}\nENDFUNC\n```\n"
      "Component Hello.dll:\n```c\nint x;\n```\n"
      "```c\nnot compiled\n```\n");
  EXPECT_TRUE(guide.problems.empty());
  EXPECT_TRUE(guide.examples.empty());
  ASSERT_EQ(guide.libraries.size(), 1u);
  EXPECT_EQ(guide.libraries[0].name, "Greet.zti");
  EXPECT_EQ(guide.libraries[0].text, "FUNCTION Greet {}\nENDFUNC\n");
  ASSERT_EQ(guide.components.size(), 1u);
  EXPECT_EQ(guide.components[0].name, "Hello.dll");
  EXPECT_EQ(guide.components[0].text, "int x;\n");
}

TEST(ParseGuide, ReportsWhatWouldLeaveAnExampleUnchecked) {
  const std::string program = "```zelta\nFUNCTION MAIN {}\nENDFUNC\n```\n";
  const std::string output = "Output (ru_RU.UTF-8):\n```text\nx\n```\n";
  struct Case {
    std::string markdown;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {program, "line 1: the program has no \"Output (LOCALE):\" block"},
      {output, "line 1: the label belongs to no program"},
      {program + output + "Output (C.UTF-8):\n\n```text\nx\n```\n", "line 9: a label must stand directly before"},
      {program + output + "Output (de_DE.UTF-8):\n```text\nx\n```\n", "line 9: unknown locale \"de_DE.UTF-8\""},
      {program + output + output, "line 9: a second output for ru_RU.UTF-8"},
      {program + output + "Answers:\n```\n1\n```\nAnswers:\n```\n2\n```\n", "line 13: a second Answers: block"},
      {program + output + "File out.txt:\n```zelta\nx\n```\n", "line 10: a ```zelta block is a program"},
      {program + output + "Component x.dll:\n```text\nx\n```\n", "line 9: a Library label stands before"},
      {program + output + "Answers:", "line 9: a label must stand directly before"},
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
