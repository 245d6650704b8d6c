// `code`, the editing control: the font, gutter, margin line and keys of the Editor, and the
// caret in virtual space (it may stand past the end of a line).
#pragma once

#include <Qsci/qsciscintilla.h>

#include "editor/core/new_project_template.h"

class QMenu;

namespace zelta {

// "Courier New" of the given pixel height: Liberation Mono has the same metrics.
inline constexpr int kCodeFontPixels = 13;
inline constexpr int kGutterFontPixels = 11;
QFont EditorFont(int pixels);

class CodeEdit : public QsciScintilla {
  Q_OBJECT
 public:
  explicit CodeEdit(QWidget* parent);

  void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
  // Lets the window's shortcut take this key instead of the control's own command.
  void ReleaseKey(int key);

  CaretPlace Caret() const;
  void SetCaret(CaretPlace place);
  // The text as the control holds it: UTF-8, lines joined by LF.
  QByteArray Utf8Text() const;
  void SetUtf8Text(const QByteArray& text);
  // The line-number gutter as wide as the longest number and one digit more, five at least.
  void FitGutterToLineCount();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QMenu* contextMenu_ = nullptr;
  int gutterDigits_ = 0;
};

}  // namespace zelta
