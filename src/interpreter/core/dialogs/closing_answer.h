// What closing a dialog's window answers. It is how a dialog is answered when nobody can answer
// any more (the terminal's input has ended): a message box of OK alone answers OK, a box with
// Cancel answers Cancel; Yes/No and Abort/Retry/Ignore boxes, and menus, have no such answer, and
// a program cannot go on past them.
#pragma once

#include <optional>
#include <string>

#include "platform/message_box.h"

namespace zelta {

// The answer of closing a box of these buttons; nothing when closing cannot answer it.
std::optional<int> ClosingAnswer(MessageButtons buttons);

// Thrown by a user interface when the program cannot go on: a dialog that nobody can answer.
// The start-up ends the process with status 1 and the reason as one line on standard error.
struct ProgramEnded {
  std::string reason;  // code page 1251
};

}  // namespace zelta
