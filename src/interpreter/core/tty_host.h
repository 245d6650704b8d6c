// The user interface of a program on a terminal (or pipes): message boxes, the input dialog and
// the menu as plain exchanges on standard input and output.
//
// At the end of input every dialog answers as closing its window would: a box of OK alone
// answers OK, a box with Cancel answers Cancel, the input dialog gives nothing (the empty text).
// A dialog that closing cannot answer (a menu, a box of Yes/No or Abort/Retry/Ignore) ends the
// program: it throws ProgramEnded.
#pragma once

#include <iosfwd>

#include "interpreter/core/dialogs/host.h"
#include "platform/tty_message_box.h"

namespace zelta {

// Message boxes on the terminal, answered as closing them would at the end of input.
class ClosingTtyMessageBoxes : public MessageBoxes {
 public:
  ClosingTtyMessageBoxes(std::istream& in, std::ostream& out) : boxes_(in, out) {}
  std::optional<int> Show(const MessageBoxRequest& request) override;

 private:
  TtyMessageBoxes boxes_;
};

class TtyHost : public Host {
 public:
  TtyHost(std::istream& in, std::ostream& out, bool isTerminal)
      : in_(in), out_(out), isTerminal_(isTerminal), answersEchoed_(AnswersEchoed(in, out)), boxes_(in, out) {}

  MessageBoxes& Boxes() override { return boxes_; }
  // Prints "=== title ===", the prompt, the default text in brackets when there is one, and "> ",
  // then reads one line; an empty line takes the default. A text of blanks alone is refused with
  // "Введите значение!" and asked again, as the input window does.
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
  bool answersEchoed_;
  ClosingTtyMessageBoxes boxes_;
};

}  // namespace zelta
