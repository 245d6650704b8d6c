#include "interpreter/console.h"

#include <istream>
#include <ostream>

#include "platform/terminal_text.h"
#include "platform/tty_message_box.h"

namespace zelta {

void Console::Open(std::string_view title) {
  open_ = true;
  // The terminal shows the title in its window's caption (OSC 0); pipes get no control bytes.
  if (isTerminal_) out_ << "\x1B]0;" << ToTerminalText(title) << '\a' << std::flush;
}

void Console::Close() { open_ = false; }

void Console::Write(std::string_view text) {
  if (!open_) return;
  out_ << ToTerminalText(text) << std::flush;
}

std::string Console::ReadLine() {
  if (!open_) return {};
  out_ << std::flush;
  std::optional<std::string> line = std::move(unread_);
  unread_.reset();
  if (!line) line = ReadTerminalLine(in_);
  if (!line) return {};
  if (line->size() > kLineBuffer) {
    unread_ = line->substr(kLineBuffer);
    line->resize(kLineBuffer);
  }
  return *line;
}

}  // namespace zelta
