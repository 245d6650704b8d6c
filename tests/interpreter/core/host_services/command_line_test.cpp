/*
 * Checks that SplitCommandLine splits on blanks and tabs, groups quoted text, treats backslashes
 * specially only before a quote, and lets the program name keep its backslashes.
 */
#include "interpreter/core/host_services/command_line.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

struct SplitCase {
  std::string_view commandLine;
  std::vector<std::string> words;
};

TEST(SplitCommandLine, FollowsTheSystemsQuotingRules) {
  // In "a\\\"b", three backslashes and a quote give one backslash and a literal quote. "a\\"
  // inside quotes gives "a\" and closes the quote, a doubled quote inside quotes gives one quote,
  // and an unclosed quote runs to the end.
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"notepad.exe", {"notepad.exe"}},
      {"  prog  a\tb  ", {"prog", "a", "b"}},
      {R"("C:\Program Files\app.exe" x)", {R"(C:\Program Files\app.exe)", "x"}},
      // The program name keeps its backslashes even before a quote.
      {R"(C:\dir\"x y" z)", {R"(C:\dir\x y)", "z"}},
      {R"(p "a b" c)", {"p", "a b", "c"}},
      {R"(p a"b c"d)", {"p", "ab cd"}},
      {R"(p \"a\")", {"p", R"("a")"}},
      {R"(p a\\\"b)", {"p", R"(a\"b)"}},
      {R"(p "a\\" b)", {"p", R"(a\)", "b"}},
      {R"(p a\\b c\)", {"p", R"(a\\b)", R"(c\)"}},
      {R"(p "a""b" c)", {"p", R"(a"b)", "c"}},
      {R"(p "")", {"p", ""}},
      {R"(p "unclosed arg)", {"p", "unclosed arg"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLine(c.commandLine), c.words) << c.commandLine;
}

}  // namespace
}  // namespace zelta
