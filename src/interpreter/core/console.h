// The console of a program (INIT, TERMINATE, READ and WRITE in CONSOLE mode, PAUSE): the
// process's standard input and output, in the terminal's charset outside and code page 1251
// inside, or a console window of the program's own when it was started without a terminal.
// While it is closed, writes write nothing and reads read the empty text.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/core/dialogs/console_window.h"

namespace zelta {

class Console {
 public:
  Console(std::istream& in, std::ostream& out, bool isTerminal) : in_(in), out_(out), isTerminal_(isTerminal) {}

  // From now on the console is this window instead of standard input and output.
  void UseWindow(ConsoleWindow* window) { window_ = window; }

  void Open(std::string_view title);
  void Close();
  void Write(std::string_view text);
  // The typed line without its line end; the empty text when closed or at the end of input. A
  // read takes at most kConsoleLineBuffer characters; the rest waits for the next read.
  std::string ReadLine();

 private:
  std::istream& in_;
  std::ostream& out_;
  bool isTerminal_;
  bool open_ = false;
  ConsoleWindow* window_ = nullptr;
  std::optional<std::string> unread_;  // the rest of a line longer than one read takes

  std::optional<std::string> ReadWholeLine();
};

}  // namespace zelta
