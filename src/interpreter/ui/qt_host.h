// The user interface of a program in GUI mode, drawn with Qt. It lives in a module of its own
// that the stub loads at the first window a program needs (gui_host.h), so a program that shows
// no window starts without loading Qt at all.
#pragma once

#include <QApplication>
#include <memory>

#include "interpreter/core/dialogs/host.h"
#include "interpreter/ui/frm_about.h"
#include "interpreter/ui/frm_console.h"
#include "platform/ui/qt_message_box.h"

namespace zelta {

class QtHost : public Host {
 public:
  // `openAddress` opens the about window's links (UTF-8 addresses).
  QtHost(int& argc, char** argv, void (*openAddress)(const char* address));

  MessageBoxes& Boxes() override { return boxes_; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  std::optional<int> Menu(const MenuRequest& request) override;
  // One about window serves every ABOUT: closing it only hides it.
  void ShowAbout() override;
  void UseModernStyle() override;
  ConsoleWindow* WindowConsole() override;
  void ProcessEvents() override;
  void Beep() override;
  [[noreturn]] void IdleForever() override;

 private:
  QApplication application_;
  QtMessageBoxes boxes_;
  void (*openAddress_)(const char* address);
  std::unique_ptr<FrmAbout> about_;
  std::unique_ptr<FrmConsole> console_;
};

}  // namespace zelta

// The module's entry: a new QtHost, its QApplication created.
extern "C" __attribute__((visibility("default"))) zelta::Host* ZeltaCreateQtHost(int* argc, char** argv,
                                                                                void (*openAddress)(const char*));
