// The console: open and closed, conversion, lines longer than the read buffer.
#include <gtest/gtest.h>

#include <sstream>

#include "interpreter/core/console.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

TEST(Console, ALineLongerThanTheBufferLeavesItsRestForTheNextRead) {
  const std::string longLine(300, 'x');
  std::istringstream in(longLine + "\r\n" + std::string(256, 'y') + "\nz\n");
  std::ostringstream out;
  Console console(in, out, false);
  console.Open("t");
  // The read buffer holds 256 characters: a 300-character line comes back as 256 and then 44, and
  // the CRLF is dropped.
  EXPECT_EQ(console.ReadLine(), std::string(256, 'x'));
  EXPECT_EQ(console.ReadLine(), std::string(44, 'x'));
  // A line of exactly 256 characters reads whole, with no empty rest, since the next read gives
  // "z"; at the end of input the empty text comes back.
  EXPECT_EQ(console.ReadLine(), std::string(256, 'y'));
  EXPECT_EQ(console.ReadLine(), "z");
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(out.str(), "");  // no title sequence into a pipe
}

TEST(Console, ConvertsBetweenTheTerminalAndCodePage1251) {
  std::istringstream in("Привет\n");
  std::ostringstream out;
  // With true, Open writes the title escape "ESC ]0; title BEL" and text is converted between code
  // page 1251 and the terminal; with false no title is written.
  Console console(in, out, true);
  console.Open(Utf8ToCp1251("Окно"));
  EXPECT_EQ(console.ReadLine(), Utf8ToCp1251("Привет"));
  console.Write(Utf8ToCp1251("мир"));
  EXPECT_EQ(out.str(), "\x1B]0;Окно\aмир");
}

TEST(Console, ClosedConsoleReadsNothingAndWritesNothing) {
  std::istringstream in("line\n");
  std::ostringstream out;
  Console console(in, out, false);
  // Before Open nothing is read or written; after Close writes are dropped, and the unread line
  // waits for the next Open.
  EXPECT_EQ(console.ReadLine(), "");
  console.Write("x");
  console.Open("");
  console.Close();
  console.Write("y");
  EXPECT_EQ(out.str(), "");
  console.Open("");
  EXPECT_EQ(console.ReadLine(), "line");  // the closed console consumed nothing
}

}  // namespace
}  // namespace zelta
