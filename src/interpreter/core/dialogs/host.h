// What the engine needs from the user interface it runs under: message boxes, the input dialog,
// the menu, the about window, the look of the windows, window events while it waits, the beep,
// and idling for ever. The terminal and the window system each provide one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interpreter/core/dialogs/console_window.h"
#include "interpreter/core/dialogs/menu_request.h"
#include "platform/message_box.h"

namespace zelta {

class Host {
 public:
  virtual ~Host() = default;
  virtual MessageBoxes& Boxes() = 0;
  // The accepted text; nothing when the dialog was cancelled or nobody can answer.
  virtual std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                                 std::string_view defaultText) = 0;
  // The chosen item number; nothing when the menu was closed without a choice.
  virtual std::optional<int> Menu(const MenuRequest& request) = 0;
  // The about window, modal: returns when the user has closed it.
  virtual void ShowAbout() = 0;
  // From now on the program's windows take the platform's modern look.
  virtual void UseModernStyle() = 0;
  // The console window of the program's own, for a program without a terminal; nothing when the
  // user interface has no windows.
  virtual ConsoleWindow* WindowConsole() = 0;
  virtual void ProcessEvents() = 0;
  virtual void Beep() = 0;
  // Serves window events until the process is ended from outside; never returns.
  [[noreturn]] virtual void IdleForever() = 0;
};

}  // namespace zelta
