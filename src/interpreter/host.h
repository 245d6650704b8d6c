// What the engine needs from the user interface it runs under: message boxes, the input dialog,
// window events while it waits, the beep, and idling for ever. The terminal and the window system
// each provide one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/message_box.h"

namespace zelta {

class Host {
 public:
  virtual ~Host() = default;
  virtual MessageBoxes& Boxes() = 0;
  // The accepted text; nothing when the dialog was cancelled or nobody can answer.
  virtual std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                                 std::string_view defaultText) = 0;
  virtual void ProcessEvents() = 0;
  virtual void Beep() = 0;
  // Serves window events until the process is ended from outside; never returns.
  [[noreturn]] virtual void IdleForever() = 0;
};

}  // namespace zelta
