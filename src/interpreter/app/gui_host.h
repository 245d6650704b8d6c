// The user interface of a program in GUI mode, as the stub sees it. Qt is loaded at the first
// window the program needs: the Qt side is a module carried inside the stub, loaded from memory.
// Before that, waiting and idling need no window system.
#pragma once

#include "interpreter/core/dialogs/host.h"

namespace zelta {

class GuiHost : public Host, private MessageBoxes, private ConsoleWindow {
 public:
  GuiHost(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  MessageBoxes& Boxes() override { return *this; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  std::optional<int> Menu(const MenuRequest& request) override;
  void ShowAbout() override;
  // Remembered until the window system is loaded, then applied there.
  void UseModernStyle() override;
  // The Qt console window, loaded when the console is first opened.
  ConsoleWindow* WindowConsole() override { return this; }
  void ProcessEvents() override;
  void Beep() override;
  [[noreturn]] void IdleForever() override;

 private:
  std::optional<int> Show(const MessageBoxRequest& request) override;
  void Open(std::string_view title) override;
  void Close() override;
  void Write(std::string_view text) override;
  std::optional<std::string> ReadLine() override;
  // The Qt side, loaded on first use.
  Host& Windows();

  int& argc_;
  char** argv_;
  Host* windows_ = nullptr;  // lives until the process ends
  bool modernStyle_ = false;
};

}  // namespace zelta
