/*
 * Checks Trim, TrimLeft and TrimRight against one table of inputs and their expected results.
 */
#include "text/trim.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

TEST(Trim, RemovesBlanksOnlyAtBothEnds) {
  struct Case { std::string_view in, both, left, right; };
  // Only spaces count as blanks: tabs stay, and an embedded NUL, built with explicit lengths, is
  // kept while the spaces around it go.
  const Case cases[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {std::string_view(" \0 ", 3), std::string_view("\0", 1), std::string_view("\0 ", 2), std::string_view(" \0", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both);
    EXPECT_EQ(TrimLeft(c.in), c.left);
    EXPECT_EQ(TrimRight(c.in), c.right);
  }
}

}  // namespace
}  // namespace zelta
