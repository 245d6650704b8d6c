/*
 * Carries a program's dialogs over a terminal or pipes. A message box is first shown by
 * TtyMessageBoxes; when that gives no answer, the closing answer for its buttons is used, or
 * ProgramEnded is thrown. The input dialog asks again until it gets a line with something besides
 * blanks. The menu goes to the tty menu exchange, the bell sounds only on a terminal, and
 * IdleForever flushes and then sleeps for good.
 */
#include "interpreter/core/tty_host.h"

#include <unistd.h>

#include <istream>
#include <ostream>

#include "interpreter/core/dialogs/about_details.h"
#include "interpreter/core/dialogs/closing_answer.h"
#include "interpreter/core/dialogs/tty_menu.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"
#include "text/trim.h"

namespace zelta {

std::optional<int> ClosingTtyMessageBoxes::Show(const MessageBoxRequest& request) {
  if (const std::optional<int> answer = boxes_.Show(request)) return answer;
  if (const std::optional<int> closing = ClosingAnswer(request.buttons)) return closing;
  throw ProgramEnded{messages::UnansweredDialog(request.title)};
}

std::optional<std::string> TtyHost::InputDialog(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) {
  out_ << "=== " << ToTerminalText(title) << " ===\n" << ToTerminalText(prompt) << '\n';
  if (!defaultText.empty()) out_ << '[' << ToTerminalText(defaultText) << "]\n";
  out_ << "> " << std::flush;
  for (;;) {
    // With no line left, a line end is written so that later output starts on its own line, and
    // the missing answer is returned.
    std::optional<std::string> line = ReadTerminalLine(in_);
    if (!line) {
      out_ << '\n' << std::flush;
      return line;
    }
    // Enter alone takes the default, so with an empty or blank default the question is asked
    // again.
    if (line->empty()) line = std::string(defaultText);
    if (!Trim(*line).empty()) return line;
    if (!answersEchoed_) out_ << '\n';
    out_ << ToTerminalText(messages::kEnterAValue) << "\n> " << std::flush;
  }
}

std::optional<int> TtyHost::Menu(const MenuRequest& request) {
  if (const std::optional<int> chosen = ShowTtyMenu(request, in_, out_)) return chosen;
  throw ProgramEnded{messages::UnansweredDialog(request.title)};
}

void TtyHost::ShowAbout() {
  const AboutDetails about = BuiltAboutDetails();
  // Only the caption is converted from UTF-8 to code page 1251; the text goes as AboutText gives
  // it.
  boxes_.Show({Utf8ToCp1251(AboutCaption(about)), AboutText(about), MessageIcon::None, MessageButtons::Ok});
}

void TtyHost::Beep() {
  // The bell rings on a terminal; in a pipe it would only be a stray byte.
  if (isTerminal_) out_ << '\a' << std::flush;
}

void TtyHost::IdleForever() {
  out_ << std::flush;
  // pause returns after each handled signal; the loop sends it back to sleep, so this never
  // returns.
  for (;;) pause();
}

}  // namespace zelta
