// The compared form of outputs: line ends, the date and time of a run, blanks at line ends.
#include "comparable_output.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelta::test {
namespace {

struct Case {
  std::string text;
  std::string comparable;
};

TEST(ComparableOutput, NormalisesLineEndsMomentsAndTrailingBlanks) {
  const std::vector<Case> cases = {
      {"a\r\nb\r\n", "a\nb"},
      {"a\nb", "a\nb"},
      {"a\r\n\r\n", "a\n"},
      {"[1*] OK\n> \n", "[1*] OK\n>"},
      {"> after", "> after"},
      {"a\rb", "a\rb"},
      {"13.12.2026 05:07:26 - INC", "dd.mm.yyyy hh:mm:ss - INC"},
      {"[12/13/26 05:07:26]", "[12/13/26 05:07:26]"},  // not a moment of either locale
      {"Unk13.12.2026 05:16:16n", "Unkdd.mm.yyyy hh:mm:ssn"},
      {"2,5 1.5 12:30", "2,5 1.5 12:30"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ComparableOutput(c.text), c.comparable) << c.text;
}

TEST(ComparableOutput, FilesAreReadInCodePage1251) {
  EXPECT_EQ(ComparableFileText(Cp("строка\r\n5\r\n")), "строка\n5");
}

}  // namespace
}  // namespace zelta::test
