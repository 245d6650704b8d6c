/*
 * Checks that a Console given a ConsoleWindow through UseWindow sends opening, writing, closing
 * and reading to the window and leaves its own streams alone. ScriptedWindow records each call in
 * shown and answers reads from the typed queue. The fixture attaches it before each test, so the
 * console starts closed and bound to the window.
 */
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "interpreter/core/console.h"
#include "limits/limits.h"

namespace zelta {
namespace {

// A console window that records what it shows and answers reads from typed lines.
class ScriptedWindow : public ConsoleWindow {
 public:
  void Open(std::string_view title) override { shown += "<open " + std::string(title) + ">"; }
  void Close() override { shown += "<close>"; }
  void Write(std::string_view text) override { shown += text; }
  std::optional<std::string> ReadLine() override {
    // Returning nullopt once the typed lines run out stands for a window closed while waiting,
    // which the console reads as the empty text.
    if (typed.empty()) return std::nullopt;
    std::string line = typed.front();
    typed.pop_front();
    return line;
  }
  std::string shown;
  std::deque<std::string> typed;
};

class ConsoleInAWindow : public testing::Test {
 protected:
  ConsoleInAWindow() { console.UseWindow(&window); }

  std::istringstream in{"from the terminal\n"};
  std::ostringstream out;
  Console console{in, out, false};
  ScriptedWindow window;
};

TEST_F(ConsoleInAWindow, OpensWritesAndClosesTheWindowInsteadOfTheTerminal) {
  // Writes before Open and after Close must not reach the window.
  console.Write("before");
  console.Open("Title");
  console.Write("a");
  console.Write("b\r\n");
  console.Close();
  console.Write("after");
  EXPECT_EQ(window.shown, "<open Title>ab\r\n<close>");
  EXPECT_EQ(out.str(), "");
}

TEST_F(ConsoleInAWindow, ReadsTypedLinesWithTheBufferRule) {
  window.typed = {"typed", std::string(300, 'x'), ""};
  EXPECT_EQ(console.ReadLine(), "") << "closed: nothing is read";
  console.Open("T");
  EXPECT_EQ(console.ReadLine(), "typed");
  // The window's lines follow the same buffer rule as the terminal: kConsoleLineBuffer characters
  // first, the rest on the next read.
  EXPECT_EQ(console.ReadLine(), std::string(kConsoleLineBuffer, 'x'));
  EXPECT_EQ(console.ReadLine(), std::string(300 - kConsoleLineBuffer, 'x'));
  // The typed empty line reads as the empty text too.
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(console.ReadLine(), "") << "a window closed while waiting reads the empty text";
  EXPECT_EQ(in.tellg(), 0) << "the terminal is not read";
}

}  // namespace
}  // namespace zelta
