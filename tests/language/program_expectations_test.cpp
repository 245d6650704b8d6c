// Reading what a test program expects out of its comment lines.
#include "program_expectations.h"

#include <gtest/gtest.h>

namespace zelta::test {
namespace {

// Covers CR LF endings, an indented marker, and "'expect:" with no blank or text, which adds an
// empty expected line. The WRITE line does not start with a quote, so its string is no marker. The
// two out.txt lines gather into one file.
TEST(ReadExpectations, TakesTheMarkerLinesInOrder) {
  const ProgramExpectations expected = ReadExpectations(
      "' Adds.\r\n' locale: C.UTF-8\r\nFUNCTION MAIN {}\r\n  ' expect: 2.5\r\n'expect:\r\n"
      "' input: Анна\r\n' input:\r\n' file out.txt: a\r\n' file out.txt: b\r\n' file log.txt:  c\r\n"
      "' expected: no marker\r\nWRITE \"' expect: not a comment\"\r\nENDFUNC\r\n");
  EXPECT_TRUE(expected.problems.empty());
  EXPECT_EQ(expected.locale, "C.UTF-8");
  EXPECT_EQ(expected.output, "2.5\n\n");
  EXPECT_EQ(expected.input, "Анна\n\n");
  ASSERT_EQ(expected.files.size(), 2u);
  EXPECT_EQ(expected.files[0].name, "out.txt");
  EXPECT_EQ(expected.files[0].text, "a\nb\n");
  EXPECT_EQ(expected.files[1].name, "log.txt");
  EXPECT_EQ(expected.files[1].text, " c\n");
}

// The misspelt keyword is no marker, so nothing is expected. The unknown-locale case does expect a
// line, so it gives only that one problem.
TEST(ReadExpectations, ReportsProgramsThatCheckNothing) {
  struct Case {
    std::string source;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"FUNCTION MAIN {}\nHALT\nENDFUNC\n", "the program expects nothing"},
      {"' expcet: 1\n", "the program expects nothing"},
      {"' locale: de_DE.UTF-8\n' expect: 1\n", "unknown locale \"de_DE.UTF-8\""},
  };
  for (const Case& c : cases) {
    const ProgramExpectations expected = ReadExpectations(c.source);
    ASSERT_EQ(expected.problems.size(), 1u) << c.source;
    EXPECT_TRUE(expected.problems[0].starts_with(c.problem)) << expected.problems[0];
  }
  // Naming the default locale explicitly is accepted.
  EXPECT_EQ(ReadExpectations("' locale: ru_RU.UTF-8\n' expect: 1\n").locale, "ru_RU.UTF-8");
}

}  // namespace
}  // namespace zelta::test
