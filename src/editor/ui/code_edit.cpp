/*
 * Sets up a QScintilla control for the editor: UTF-8 text with LF line ends, spaces for
 * indentation, a guide line at column 80, a line-number gutter that widens with the line count,
 * and virtual space so the caret can stand past a line's end. Caret and SetCaret translate between
 * the control's positions and a 1-based line and column that count that virtual space. Tab and
 * Shift+Tab are removed from the control's commands and turned into focus moves by keyPressEvent.
 * A right click places the caret before the menu given to SetContextMenu opens.
 */
#include "editor/ui/code_edit.h"

#include <Qsci/qscicommandset.h>

#include <QContextMenuEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QMenu>

namespace zelta {
namespace {

constexpr int kTabWidth = 8;
constexpr int kFewestGutterDigits = 5;
constexpr int kRightMarginColumn = 80;
const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace

QFont EditorFont(int pixels) {
  // The control sizes its fonts in points; at 96 dots per inch a pixel is 0.75 point.
  QFont font(QStringLiteral("Liberation Mono"));
  // A 13-pixel font becomes 9.75 points.
  font.setPointSizeF(pixels * 0.75);
  return font;
}

CodeEdit::CodeEdit(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolUnix);
  setAutoIndent(true);
  setIndentationsUseTabs(false);
  setTabWidth(kTabWidth);
  setTabIndents(true);
  setBackspaceUnindents(true);
  setEdgeMode(EdgeLine);
  setEdgeColumn(kRightMarginColumn);
  setEdgeColor(kSilver);
  // Virtual space is reachable by the caret and by rectangular selections; Caret and SetCaret read
  // and set it.
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION);
  // Pasted line ends are converted to the control's mode, which is LF here.
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
  // The horizontal scroll bar only when a line is wider than the window.
  SendScintilla(SCI_SETSCROLLWIDTH, 1);
  // Tracking widens the scroll width from its 1-pixel start as wider lines are shown, and never
  // narrows it.
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);

  setMarginsFont(EditorFont(kGutterFontPixels));
  setMarginType(0, NumberMargin);
  setMarginLineNumbers(0, true);
  // Called once here so the gutter has its width before the first linesChanged.
  FitGutterToLineCount();
  connect(this, &QsciScintilla::linesChanged, this, &CodeEdit::FitGutterToLineCount);
  // The symbol margin stays at zero width until CheckResults shows findings.
  setMarginWidth(1, 0);
  setMarginsBackgroundColor(Qt::white);
  setMarginsForegroundColor(Qt::gray);
  setFolding(NoFoldStyle);

  setContextMenuPolicy(Qt::DefaultContextMenu);
  // With both keys released, keyPressEvent receives them instead of the control indenting.
  ReleaseKey(Qt::Key_Tab);
  ReleaseKey(Qt::Key_Backtab);
}

void CodeEdit::FitGutterToLineCount() {
  const int digits = static_cast<int>(QString::number(lines()).size());
  // For 999 lines, 3 digits + 1 = 4, raised to 5; for 123456 lines, 7. The margin is measured on a
  // string of that many zeros, and it is reset only when the count changes.
  const int width = std::max(digits + 1, kFewestGutterDigits);
  if (width != gutterDigits_) {
    gutterDigits_ = width;
    setMarginWidth(0, QString(width, QLatin1Char('0')));
  }
}

void CodeEdit::ReleaseKey(int key) {
  for (QsciCommand* command : standardCommands()->commands()) {
    // Both the primary and the alternate binding are cleared; key 0 leaves a command with no key.
    if (command->key() == key) command->setKey(0);
    if (command->alternateKey() == key) command->setAlternateKey(0);
  }
}

CaretPlace CodeEdit::Caret() const {
  // SendScintilla is not const, so a const method needs the cast.
  auto* self = const_cast<CodeEdit*>(this);
  const long position = self->SendScintilla(SCI_GETCURRENTPOS);
  const long line = self->SendScintilla(SCI_LINEFROMPOSITION, position);
  // SCI_GETCOLUMN counts a tab as the columns up to the next tab stop.
  const long column = self->SendScintilla(SCI_GETCOLUMN, position);
  // Adds the main caret's virtual space: 3 columns past the end of a 10-column line gives 10 + 3 +
  // 1 = 14.
  const long virtualSpace = self->SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, self->SendScintilla(SCI_GETMAINSELECTION));
  return {static_cast<int>(line) + 1, static_cast<int>(column + virtualSpace) + 1};
}

void CodeEdit::SetCaret(CaretPlace place) {
  const long line = place.line - 1;
  const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
  const long lineEndColumn = SendScintilla(SCI_GETCOLUMN, lineEnd);
  const long column = place.column - 1;
  // Inside the line, SCI_FINDCOLUMN maps the column to a position; past it the caret sits at the
  // line's end and the rest becomes virtual space: column 15 of a 10-column line gives 14 - 10 =
  // 4.
  const long position = column <= lineEndColumn ? SendScintilla(SCI_FINDCOLUMN, line, column) : lineEnd;
  const long virtualSpace = column <= lineEndColumn ? 0 : column - lineEndColumn;
  SendScintilla(SCI_SETSELECTION, position, position);
  // Caret and anchor of selection 0 get the same virtual space, so the selection stays empty.
  SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0L, virtualSpace);
  SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0L, virtualSpace);
  SendScintilla(SCI_SCROLLCARET);
}

QByteArray CodeEdit::Utf8Text() const {
  auto* self = const_cast<CodeEdit*>(this);
  const long length = self->SendScintilla(SCI_GETLENGTH);
  // One byte more for the terminating zero that SCI_GETTEXT writes, then cut back to the text's
  // length.
  QByteArray text(static_cast<int>(length) + 1, '\0');
  self->SendScintilla(SCI_GETTEXT, length + 1, text.data());
  text.resize(static_cast<int>(length));
  return text;
}

void CodeEdit::SetUtf8Text(const QByteArray& text) { SendScintilla(SCI_SETTEXT, text.constData()); }

void CodeEdit::keyPressEvent(QKeyEvent* event) {
  // The Tab key moves the keyboard focus instead of indenting.
  const bool plainTab = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (plainTab && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    // Tab alone moves forward; Shift+Tab and Backtab move back.
    QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    return;
  }
  QsciScintilla::keyPressEvent(event);
}

void CodeEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The right mouse button moves the caret to where it was pressed, outside a selection.
  if (event->reason() == QContextMenuEvent::Mouse) {
    const long position = SendScintilla(SCI_POSITIONFROMPOINT, event->pos().x(), event->pos().y());
    const long start = SendScintilla(SCI_GETSELECTIONSTART), end = SendScintilla(SCI_GETSELECTIONEND);
    // The caret moves only when there is no selection or the click is outside it, so a right click
    // on selected text keeps the selection for the menu.
    if (position < start || position > end || start == end) SendScintilla(SCI_GOTOPOS, position);
  }
  // With no menu set, a right click only moves the caret.
  if (contextMenu_) contextMenu_->exec(event->globalPos());
}

}  // namespace zelta
