#include "interpreter/tty_host.h"

#include <unistd.h>

#include <istream>
#include <ostream>

#include "platform/terminal_text.h"

namespace zelta {

std::optional<std::string> TtyHost::InputDialog(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) {
  out_ << "=== " << ToTerminalText(title) << " ===\n" << ToTerminalText(prompt) << '\n';
  if (!defaultText.empty()) out_ << '[' << ToTerminalText(defaultText) << "]\n";
  out_ << "> " << std::flush;
  std::optional<std::string> line = ReadTerminalLine(in_);
  if (!line) {
    out_ << '\n' << std::flush;
    return line;
  }
  if (line->empty()) return std::string(defaultText);
  return line;
}

void TtyHost::Beep() {
  // The bell rings on a terminal; in a pipe it would only be a stray byte.
  if (isTerminal_) out_ << '\a' << std::flush;
}

void TtyHost::IdleForever() {
  out_ << std::flush;
  for (;;) pause();
}

}  // namespace zelta
