/*
 * Shows a message box as text on a stream and reads the answer as a numbered choice. Show prints
 * the title, the text and a button line marking the default. It then reads lines until it gets an
 * empty line, a valid digit or end of input. Texts pass through the terminal charset in both
 * directions.
 */
#include "platform/tty_message_box.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/terminal_text.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Line breaks of a message text (CR LF, CR or LF) as the terminal's "\n".
std::string TerminalLines(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // A CR directly followed by LF makes one break; a lone LF is copied as it is.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return ToTerminalText(out);
}

std::string ButtonLine(const std::vector<int>& answers, int defaultIndex) {
  std::string line;
  for (size_t i = 0; i < answers.size(); ++i) {
    if (i) line += "  ";
    // For YesNo with default index 1 this gives "[1] " plus the Yes caption, then "  [2*] " plus
    // the No caption; the captions are code page 1251 until the final conversion.
    line += "[" + std::to_string(i + 1) + (static_cast<int>(i) == defaultIndex ? "*" : "") + "] ";
    line += ButtonCaption(answers[i]);
  }
  return ToTerminalText(line);
}

}  // namespace

bool AnswersEchoed(const std::istream& in, const std::ostream& out) {
  // Only the real console streams, both on terminals, echo the typed answer along with its line
  // end.
  return &in == &std::cin && &out == &std::cout && isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

void PromptAgain(std::ostream& out, bool answersEchoed) {
  // Without echo the cursor still follows the rejected answer's prompt, so a line break comes
  // first.
  if (!answersEchoed) out << '\n';
  out << "> " << std::flush;
}

std::optional<std::string> ReadTerminalLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // Drops the CR of a CR LF line end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return FromTerminalText(line);
}

std::optional<int> TtyMessageBoxes::Show(const MessageBoxRequest& request) {
  const std::vector<int> answers = ButtonAnswers(request.buttons);
  const int count = static_cast<int>(answers.size());
  // A default button outside the set falls back to the first button.
  const int defaultIndex = request.defaultButton >= 1 && request.defaultButton <= count ? request.defaultButton - 1 : 0;
  out_ << "=== " << TerminalLines(request.title) << " ===\n"
       << TerminalLines(request.text) << '\n'
       << ButtonLine(answers, defaultIndex) << '\n'
       << "> " << std::flush;
  for (;;) {
    const auto line = ReadTerminalLine(in_);
    if (!line) {
      out_ << '\n' << std::flush;
      return std::nullopt;
    }
    const std::string_view choice = Trim(*line);
    // A line that is empty after Trim takes the default button.
    if (choice.empty()) return answers[defaultIndex];
    // With three buttons, '1' + count is '4', so only 1 to 3 are accepted; any other input prompts
    // again.
    if (choice.size() == 1 && choice[0] >= '1' && choice[0] < '1' + count) return answers[choice[0] - '1'];
    PromptAgain(out_, answersEchoed_);
  }
}

}  // namespace zelta
