// The user interface of a program in GUI mode, drawn with Qt. It lives in a module of its own
// that the stub loads at the first window a program needs (gui_host.h), so a program that shows
// no window starts without loading Qt at all.
#pragma once

#include <QApplication>
#include <memory>

#include "interpreter/host.h"
#include "platform/qt_message_box.h"

namespace zelta {

class QtHost : public Host {
 public:
  QtHost(int& argc, char** argv);

  MessageBoxes& Boxes() override { return boxes_; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  void ProcessEvents() override;
  void Beep() override;
  [[noreturn]] void IdleForever() override;

 private:
  QApplication application_;
  QtMessageBoxes boxes_;
};

}  // namespace zelta

// The module's entry: a new QtHost, its QApplication created.
extern "C" __attribute__((visibility("default"))) zelta::Host* ZeltaCreateQtHost(int* argc, char** argv);
