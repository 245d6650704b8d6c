#include "builder/core/source_reader.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

TEST(SourceReader, LinesEndAtCrOrCrLfAndLoseTheirLeadingBlanks) {
  struct Case { std::string_view file, text; };
  const Case cases[] = {
      {"a\r\n  b\r\n\tc", "a\r\nb\r\nc"},
      {"a\r\nb\r\n", "a\r\nb"},               // no line after the last line end
      {"a\rb", "a\r\nb"},                      // CR alone ends a line
      {"a\nb\nc", "a\nb\nc"},                  // LF alone stays inside the line
      {"  //c\n  d", "//c\n  d"},              // only the first line's start is stripped
      {"a\r\n\r\n \t \r\nb", "a\r\n\r\n\r\nb"},  // blank lines are kept, emptied
      {"a\r\r\nb", "a\r\n\r\nb"},
      {"x  \r\n", "x  "},                      // trailing blanks stay
      {"", ""},
      {"\r\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSourceText(c.file), c.text) << c.file;
}

TEST(SourceReader, StripLeadingBlanksTakesSpacesAndTabs) {
  EXPECT_EQ(StripLeadingBlanks(" \t x y "), "x y ");
  EXPECT_EQ(StripLeadingBlanks("\t\t"), "");
  EXPECT_EQ(StripLeadingBlanks("x"), "x");
}

}  // namespace
}  // namespace zelta
