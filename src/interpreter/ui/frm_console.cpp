/*
 * A QPlainTextEdit that stays read-only except while ReadLine waits for a line. Write appends text
 * at the end. ReadLine runs a nested event loop that keyPressEvent ends on Enter and closeEvent
 * ends on close, leaving the typed text, or nothing, in line_.
 */
#include "interpreter/ui/frm_console.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTextCursor>

#include "interpreter/ui/form_style.h"
#include "platform/ui/qt_text.h"

namespace zelta {

FrmConsole::FrmConsole() {
  setReadOnly(true);
  setFont(MonoFont(10));
  setStyleSheet("QPlainTextEdit { background-color: black; color: #C0C0C0; }");
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Room for 80 columns of digit width and 25 lines, plus a few pixels for the frame and margins.
  resize(80 * fontMetrics().horizontalAdvance('0') + 24, 25 * fontMetrics().lineSpacing() + 12);
}

void FrmConsole::Open(std::string_view title) {
  setWindowTitle(ToQString(title));
  show();
  raise();
  activateWindow();
}

void FrmConsole::Close() { hide(); }

void FrmConsole::MoveToEnd() {
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::End);
  setTextCursor(cursor);
}

// Each CR LF pair becomes a single "\n" line break. The cursor goes to the end before inserting,
// in case a click moved it elsewhere.
void FrmConsole::Write(std::string_view text) {
  QString shown = ToQString(text);
  shown.replace("\r\n", "\n");
  MoveToEnd();
  insertPlainText(shown);
  MoveToEnd();
}

QString FrmConsole::TypedText() const { return toPlainText().mid(inputStart_); }

std::optional<std::string> FrmConsole::ReadLine() {
  MoveToEnd();
  // Everything before this offset is output; TypedText takes only what follows it.
  inputStart_ = static_cast<int>(toPlainText().size());
  line_.reset();
  setReadOnly(false);
  QEventLoop loop;
  reading_ = &loop;
  loop.exec();
  reading_ = nullptr;
  setReadOnly(true);
  return line_;
}

void FrmConsole::keyPressEvent(QKeyEvent* event) {
  if (!reading_) return;
  MoveToEnd();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The text is taken before the newline is inserted, so the newline is not part of the line.
    line_ = FromQString(TypedText());
    insertPlainText("\n");
    reading_->quit();
    return;
  }
  // Only the line being typed can be edited.
  if (event->key() == Qt::Key_Backspace && textCursor().position() <= inputStart_) return;
  QPlainTextEdit::keyPressEvent(event);
}

void FrmConsole::closeEvent(QCloseEvent* event) {
  if (reading_) reading_->quit();
  QPlainTextEdit::closeEvent(event);
}

}  // namespace zelta
