// The user interface of a fuzzed program: every box and dialog is closed without an answer, as
// on a terminal whose input has ended, and whatever would wait (DELAY, STAY) ends the program.
#pragma once

#include "interpreter/core/dialogs/host.h"

namespace zelta::fuzz {

class FuzzHost : public Host, private MessageBoxes {
 public:
  MessageBoxes& Boxes() override { return *this; }
  std::optional<std::string> InputDialog(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  std::optional<int> Menu(const MenuRequest&) override { return std::nullopt; }
  void ShowAbout() override {}
  void UseModernStyle() override {}
  ConsoleWindow* WindowConsole() override { return nullptr; }
  // DELAY calls this while it waits: the wait ends the program instead.
  void ProcessEvents() override;
  void Beep() override {}
  [[noreturn]] void IdleForever() override;

 private:
  std::optional<int> Show(const MessageBoxRequest&) override { return std::nullopt; }
};

}  // namespace zelta::fuzz
