#include "interpreter/qt_host.h"

#include <QInputDialog>
#include <unistd.h>

#include "platform/qt_text.h"

namespace zelta {

void QtHost::EnsureApplication() {
  if (application_) return;
  application_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setQuitOnLastWindowClosed(false);
}

std::optional<int> QtHost::Show(const MessageBoxRequest& request) {
  EnsureApplication();
  return boxes_.Show(request);
}

std::optional<std::string> QtHost::InputDialog(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  EnsureApplication();
  bool accepted = false;
  const QString text = QInputDialog::getText(nullptr, ToQString(title), ToQString(prompt), QLineEdit::Normal,
                                             ToQString(defaultText), &accepted);
  if (!accepted) return std::nullopt;
  return FromQString(text);
}

void QtHost::ProcessEvents() {
  if (application_) QApplication::processEvents();
}

void QtHost::Beep() {
  EnsureApplication();
  QApplication::beep();
}

void QtHost::IdleForever() {
  for (;;) {
    if (application_)
      QApplication::exec();
    else
      pause();
  }
}

}  // namespace zelta
