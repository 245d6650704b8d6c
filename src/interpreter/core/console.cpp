/*
 * Routes the program's console either to a console window, once one is set, or to the process's
 * streams, converting text for the terminal on the way out. Open and Close switch a flag that
 * Write and ReadLine check first. ReadLine hands out at most kConsoleLineBuffer characters per
 * call and keeps the rest of a long line for the calls after it.
 */
#include "interpreter/core/console.h"

#include <istream>
#include <ostream>
#include <utility>

#include "limits/limits.h"
#include "platform/terminal_text.h"
#include "platform/tty_message_box.h"

namespace zelta {

void Console::Open(std::string_view title) {
  open_ = true;
  // With a window set, only the window gets the title and the terminal stream sees nothing.
  if (window_) return window_->Open(title);
  // The terminal shows the title in its window's caption (OSC 0); pipes get no control bytes.
  if (isTerminal_) out_ << "\x1B]0;" << ToTerminalText(title) << '\a' << std::flush;
}

void Console::Close() {
  open_ = false;
  if (window_) window_->Close();
}

void Console::Write(std::string_view text) {
  if (!open_) return;
  if (window_) return window_->Write(text);
  out_ << ToTerminalText(text) << std::flush;
}

std::string Console::ReadLine() {
  if (!open_) return {};
  // Flushes pending output so that a prompt written without a line end shows before the read
  // waits.
  out_ << std::flush;
  // A remainder left by the previous read is served before any new line is read. The reset is
  // needed because moving out of an optional leaves it engaged.
  std::optional<std::string> line = std::move(unread_);
  unread_.reset();
  if (!line) line = ReadWholeLine();
  if (!line) return {};
  // A line of 2·kConsoleLineBuffer+5 characters comes out in three reads: two full ones and then
  // 5.
  if (line->size() > kConsoleLineBuffer) {
    unread_ = line->substr(kConsoleLineBuffer);
    line->resize(kConsoleLineBuffer);
  }
  return std::move(*line);
}

std::optional<std::string> Console::ReadWholeLine() {
  if (window_) return window_->ReadLine();
  return ReadTerminalLine(in_);
}

}  // namespace zelta
