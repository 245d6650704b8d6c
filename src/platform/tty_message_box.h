// Message boxes on the terminal, one exchange per box:
//
//   === <title> ===
//   <text, one line per line of the text>
//   [1*] OK  [2] Отмена        (the star marks the default button)
//   >
//
// then one line is read: an empty line presses the default button, a number k presses button k,
// anything else asks again. The end of input means nobody can answer.
#pragma once

#include <iosfwd>

#include "platform/message_box.h"

namespace zelta {

class TtyMessageBoxes : public MessageBoxes {
 public:
  TtyMessageBoxes(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  std::optional<int> Show(const MessageBoxRequest& request) override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

// Reads one line of the terminal, without its line end, converted to code page 1251.
std::optional<std::string> ReadTerminalLine(std::istream& in);

}  // namespace zelta
