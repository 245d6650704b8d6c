// The user interface of a program on a terminal (or pipes): message boxes and the input dialog
// as plain exchanges on standard input and output.
#pragma once

#include <iosfwd>

#include "interpreter/core/dialogs/host.h"
#include "platform/tty_message_box.h"

namespace zelta {

class TtyHost : public Host {
 public:
  TtyHost(std::istream& in, std::ostream& out, bool isTerminal) : in_(in), out_(out), isTerminal_(isTerminal), boxes_(in, out) {}

  MessageBoxes& Boxes() override { return boxes_; }
  // Prints "=== title ===", the prompt, the default text in brackets when there is one, and "> ",
  // then reads one line; an empty line takes the default, the end of input cancels.
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  // The menu's exchange of tty_menu.h.
  std::optional<int> Menu(const MenuRequest& request) override;
  // A message box with the about window's caption and rows, and OK.
  void ShowAbout() override;
  void UseModernStyle() override {}
  ConsoleWindow* WindowConsole() override { return nullptr; }
  void ProcessEvents() override {}
  void Beep() override;
  [[noreturn]] void IdleForever() override;

 private:
  std::istream& in_;
  std::ostream& out_;
  bool isTerminal_;
  TtyMessageBoxes boxes_;
};

}  // namespace zelta
