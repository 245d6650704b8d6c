// The console window drawn with Qt: light text on black, typed lines echoed where the output
// stands. Closing the window while a line is awaited ends that read with nothing.
#pragma once

#include <QPlainTextEdit>

#include "interpreter/core/dialogs/console_window.h"

class QEventLoop;

namespace zelta {

class FrmConsole : public QPlainTextEdit, public ConsoleWindow {
 public:
  FrmConsole();

  void Open(std::string_view title) override;
  void Close() override;
  void Write(std::string_view text) override;
  std::optional<std::string> ReadLine() override;

  bool reading() const { return reading_ != nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void MoveToEnd();
  QString TypedText() const;

  QEventLoop* reading_ = nullptr;
  int inputStart_ = 0;
  std::optional<std::string> line_;
};

}  // namespace zelta
