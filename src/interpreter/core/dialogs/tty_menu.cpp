/*
 * Shows a menu on the terminal as plain lines and reads the chosen number from input. ShowTtyMenu
 * prints the title, the text line by line and the numbered items, then reads lines until one names
 * an item or the input ends. Each rejected line is followed by PromptAgain.
 */
#include "interpreter/core/dialogs/tty_menu.h"

#include <charconv>
#include <ostream>

#include "platform/terminal_text.h"
#include "platform/tty_message_box.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Breaks the text at CR, LF or CR LF. The loop runs while start <= size, so the empty text, or a
// text ending in a break, still prints one empty last line.
void PrintLines(std::string_view text, std::ostream& out) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    out << ToTerminalText(text.substr(start, end - start)) << '\n';
    // CR LF counts as one break: "a\r\nb" prints "a" and "b", while "a\n\nb" prints an empty line
    // between them.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

// Accepts only a trimmed line that is wholly a number from 1 to itemCount. "2" passes, while "2x",
// "0" and "+2" do not.
std::optional<int> ItemNumber(std::string_view line, int itemCount) {
  const std::string_view digits = Trim(line);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > itemCount)
    return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ShowTtyMenu(const MenuRequest& request, std::istream& in, std::ostream& out) {
  const std::vector<std::string> items = ShownMenuItems(request.items);
  out << "=== " << ToTerminalText(request.title) << " ===\n";
  PrintLines(request.text, out);
  for (size_t i = 0; i < items.size(); ++i) out << '[' << i + 1 << "] " << ToTerminalText(items[i]) << '\n';
  out << "> " << std::flush;
  // Found out before reading, so that PromptAgain can act on whether answers are echoed.
  const bool answersEchoed = AnswersEchoed(in, out);
  for (;;) {
    const std::optional<std::string> line = ReadTerminalLine(in);
    // When the input ends, the prompt line is closed and there is no choice.
    if (!line) {
      out << '\n' << std::flush;
      return std::nullopt;
    }
    // With no items, any line, even an empty one, answers 0.
    if (items.empty()) return 0;
    if (const std::optional<int> number = ItemNumber(*line, static_cast<int>(items.size()))) return number;
    PromptAgain(out, answersEchoed);
  }
}

}  // namespace zelta
