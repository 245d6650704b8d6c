/*
 * Serves the engine's host requests with Qt: the constructor makes the QApplication, and the input
 * dialog, event and beep calls forward to it. ZeltaCreateQtHost is the C entry point through which
 * a new host is created.
 */
#include "interpreter/qt_host.h"

#include <QInputDialog>

#include "platform/qt_text.h"

namespace zelta {

QtHost::QtHost(int& argc, char** argv) : application_(argc, argv) {
  // Keeps the application from quitting when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
}

std::optional<std::string> QtHost::InputDialog(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  bool accepted = false;
  const QString text = QInputDialog::getText(nullptr, ToQString(title), ToQString(prompt), QLineEdit::Normal,
                                             ToQString(defaultText), &accepted);
  if (!accepted) return std::nullopt;
  return FromQString(text);
}

void QtHost::ProcessEvents() { QApplication::processEvents(); }

void QtHost::Beep() { QApplication::beep(); }

void QtHost::IdleForever() {
  // exec is entered again whenever it returns, so this never returns.
  for (;;) QApplication::exec();
}

}  // namespace zelta

extern "C" zelta::Host* ZeltaCreateQtHost(int* argc, char** argv) { return new zelta::QtHost(*argc, argv); }
