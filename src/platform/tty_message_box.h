// Message boxes on the terminal, one exchange per box:
//
//   === <title> ===
//   <text, one line per line of the text>
//   [1*] OK  [2] Отмена        (the star marks the default button)
//   >
//
// then one line is read: an empty line presses the default button, a number k presses button k,
// anything else asks again, on a line of its own. The end of input means nobody can answer.
#pragma once

#include <iosfwd>

#include "platform/message_box.h"

namespace zelta {

// Whether the answers read from `in` show on `out` as they are typed, ending their line: the
// echo of a terminal that is both the standard input and the standard output.
bool AnswersEchoed(const std::istream& in, const std::ostream& out);

// Reads one line of the terminal, without its line end, converted to code page 1251.
std::optional<std::string> ReadTerminalLine(std::istream& in);

// The prompt "> " once more, after an answer that was not taken: on a line of its own, so it
// starts a new line unless the echo of the answer has done so.
void PromptAgain(std::ostream& out, bool answersEchoed);

class TtyMessageBoxes : public MessageBoxes {
 public:
  TtyMessageBoxes(std::istream& in, std::ostream& out) : in_(in), out_(out), answersEchoed_(AnswersEchoed(in, out)) {}
  std::optional<int> Show(const MessageBoxRequest& request) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  bool answersEchoed_;
};

}  // namespace zelta
