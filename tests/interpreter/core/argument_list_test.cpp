/*
 * Checks how GetArgument and ArgumentView pick the n-th comma-separated argument of a statement's
 * text, counting from 1; the two must agree on every case. Further tests cover the cap at twelve
 * arguments and the overflow raised when an argument must start after a separator beyond position
 * 32767.
 */
#include "interpreter/core/argument_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error_numbers.h"

namespace zelta {
namespace {

TEST(GetArgument, CutsAtCommasOutsideQuotesAndKeepsEverythingElse) {
  struct Case {
    std::string_view text;
    int n;
    std::string_view expected;
  };
  // Quotes only shield commas and stay in the result, along with any blanks; an unclosed quote
  // shields to the end of the text, and n of 0 or less, or past the last argument, gives the empty
  // text.
  const Case cases[] = {
      {"", 1, ""},
      {"", 2, ""},
      {"a,b,c", 1, "a"},
      {"a,b,c", 2, "b"},
      {"a,b,c", 3, "c"},
      {"a,b,c", 4, ""},
      {"\"a, b\", c , d", 1, "\"a, b\""},
      {"\"a, b\", c , d", 2, " c "},
      {"\"a, b\", c , d", 3, " d"},
      {"x,", 1, "x"},
      {"x,", 2, ""},
      {"x", 2, ""},
      {"\"x,y\"", 1, "\"x,y\""},
      {"\"x,y\"", 2, ""},
      {"\"x,y\",z", 2, "z"},
      {"a\"\"b,c", 1, "a\"\"b"},
      {"a\"\"b,c", 2, "c"},
      {"\"a,b", 1, "\"a,b"},
      {"\"a,b", 2, ""},
      {",,", 2, ""},
      {",,x", 3, "x"},
      {"a,b", 0, ""},
      {"a,b", -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetArgument(c.text, c.n), c.expected) << "text «" << c.text << "», n = " << c.n;
    EXPECT_EQ(ArgumentView(c.text, c.n), c.expected) << "text «" << c.text << "», n = " << c.n;
  }
}

TEST(GetArgument, StopsAtTwelveArguments) {
  const std::string text = "a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13";
  EXPECT_EQ(GetArgument(text, 11), "a11");
  EXPECT_EQ(GetArgument(text, 12), "a12");
  // The twelfth argument still ends at its comma, but the thirteenth is not split off, so asking
  // for it gives the empty text although a13 is present.
  EXPECT_EQ(GetArgument(text, 13), "");
}

TEST(GetArgument, SeparatorPositionsAbove32767FailForLaterArguments) {
  const std::string head(32766, 'a');
  // The comma at 32767 is still within range; at 32768 it is not.
  EXPECT_EQ(GetArgument(head + ",b", 2), "b");
  // One more 'a' moves the comma to position 32768: the first argument still comes back whole, but
  // the second must start after that comma and raises kOverflow.
  const std::string longFirst = head + "a,b";
  EXPECT_EQ(GetArgument(longFirst, 1), head + "a");
  try {
    GetArgument(longFirst, 2);
    FAIL() << "expected an overflow";
  } catch (const NumberedError& error) {
    EXPECT_EQ(error.number(), kOverflow);
  }
  // A far separator after the ones the argument needs is never reached.
  EXPECT_EQ(GetArgument("a,b,c" + std::string(40000, 'x') + ",d", 2), "b");
  // A comma inside quotes is no separator, however far it stands.
  const std::string farQuoted = "\"" + std::string(40000, 'x') + ",y\"";
  // The quoted comma stands past 40000 yet is no separator, so the whole quoted text is the second
  // argument.
  EXPECT_EQ(GetArgument("a," + farQuoted, 2), farQuoted);
}

}  // namespace
}  // namespace zelta
