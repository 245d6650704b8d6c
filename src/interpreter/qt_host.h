// The user interface of a program in GUI mode. The QApplication is created at the first window
// that the program needs, so a program that shows none starts fast and needs no display.
#pragma once

#include <QApplication>
#include <memory>

#include "interpreter/host.h"
#include "platform/qt_message_box.h"

namespace zelta {

class QtHost : public Host, private MessageBoxes {
 public:
  QtHost(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  MessageBoxes& Boxes() override { return *this; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  void ProcessEvents() override;
  void Beep() override;
  [[noreturn]] void IdleForever() override;

 private:
  std::optional<int> Show(const MessageBoxRequest& request) override;
  void EnsureApplication();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> application_;
  QtMessageBoxes boxes_;
};

}  // namespace zelta
