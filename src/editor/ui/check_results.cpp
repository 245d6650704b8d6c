/*
 * Shows a check's findings in two places: a row per finding in a tree list inside a bottom dock
 * and, for findings in the edited document, a symbol in the control's second margin. Show clears
 * both, then adds a row for each diagnostic and, when the check places it in the document, a
 * marker whose handle and text go into marks_. Rows of document findings carry their line and
 * column as item data, which a double click turns into a caret move through GoToPlace. A filter on
 * the control's viewport answers tooltip events over the margins with the texts of the markers on
 * the hovered line.
 */
#include "editor/ui/check_results.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMainWindow>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>

#include "editor/ui/code_edit.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

// The control's markers of the findings, and the margin that shows them. A marker of a higher
// number is drawn over a lower one, so a line with both shows the error.
constexpr int kWarningMarker = 1;
// Marker numbers are bit positions in the margin mask set in the constructor: (1 << 2) | (1 << 1)
// = 6.
constexpr int kErrorMarker = 2;
// Margin 0 holds CodeEdit's line numbers; CodeEdit starts this margin at width zero, and Show
// widens it only when a symbol is placed.
constexpr int kSymbolMargin = 1;
// Both the size of the icons' pixmaps and, with 4 pixels more, the symbol margin's width once
// marks exist: 18 pixels.
constexpr int kSymbolPixels = 14;

// The column indices of the list; kColumnCount sizes kHeaders and bounds the loop in Show, so a
// new column must come before it.
enum Column { kFile, kLine, kColumn, kSeverity, kText, kCode, kColumnCount };
const char* const kHeaders[kColumnCount] = {"Файл", "Строка", "Столбец", "Тип", "Текст", "Код"};

// The item data of a row of the document: its place.
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

// Any severity other than Error gets the warning symbol.
int MarkerOf(Severity severity) { return severity == Severity::Error ? kErrorMarker : kWarningMarker; }

}  // namespace

CheckResults::CheckResults(QMainWindow* window, CodeEdit* codeEdit) : QObject(window), codeEdit_(codeEdit) {
  const QStyle* style = QApplication::style();
  codeEdit_->markerDefine(style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kSymbolPixels), kErrorMarker);
  codeEdit_->markerDefine(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kSymbolPixels), kWarningMarker);
  codeEdit_->setMarginMarkerMask(kSymbolMargin, (1 << kErrorMarker) | (1 << kWarningMarker));
  // eventFilter treats an x below the two margins' width as a point over the margins.
  codeEdit_->viewport()->installEventFilter(this);

  list_ = new QTreeWidget;
  list_->setObjectName(QStringLiteral("checkList"));
  list_->setRootIsDecorated(false);
  list_->setColumnCount(kColumnCount);
  QStringList headers;
  for (const char* header : kHeaders) headers << QString::fromUtf8(header);
  list_->setHeaderLabels(headers);
  list_->header()->setStretchLastSection(false);
  // Only the text column stretches with the dock; Show sizes the others to their contents.
  list_->header()->setSectionResizeMode(kText, QHeaderView::Stretch);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { RowActivated(row); });

  panel_ = new QDockWidget(QString::fromUtf8("Проверка"), window);
  panel_->setObjectName(QStringLiteral("checkPanel"));
  // Closable only, so the dock can neither float nor move to another area.
  panel_->setFeatures(QDockWidget::DockWidgetClosable);
  panel_->setWidget(list_);
  window->addDockWidget(Qt::BottomDockWidgetArea, panel_);
  // Hidden until a Show with at least one finding.
  panel_->hide();
}

// Deletes both markers from every line and forgets their handles, so eventFilter and TipOfLine
// find none; the margin collapses to zero width.
void CheckResults::Clear() {
  codeEdit_->markerDeleteAll(kErrorMarker);
  codeEdit_->markerDeleteAll(kWarningMarker);
  codeEdit_->setMarginWidth(kSymbolMargin, 0);
  marks_.clear();
  list_->clear();
  panel_->hide();
}

void CheckResults::Show(const DocumentCheck& check) {
  Clear();
  for (const Diagnostic& diagnostic : check.diagnostics) {
    // The check decides which findings lie in the edited document; the rest get a row but no
    // symbol and no place.
    const bool inDocument = check.InDocument(diagnostic);
    AddRow(diagnostic, inDocument);
    if (inDocument) AddMark(diagnostic);
  }
  // The margin opens only if a marker was placed; findings past the last line add none.
  if (!marks_.empty()) codeEdit_->setMarginWidth(kSymbolMargin, kSymbolPixels + 4);
  // Runs after all rows exist so each column fits its widest entry.
  for (int column = 0; column < kColumnCount; ++column)
    if (column != kText) list_->resizeColumnToContents(column);
  // The panel shows whenever there are findings, even if none of them got a symbol.
  panel_->setVisible(!check.diagnostics.empty());
}

void CheckResults::AddRow(const Diagnostic& diagnostic, bool inDocument) {
  auto* row = new QTreeWidgetItem(list_);
  row->setText(kFile, ToQString(diagnostic.file));
  row->setText(kLine, QString::number(diagnostic.line));
  row->setText(kColumn, QString::number(diagnostic.column));
  row->setText(kSeverity, QString::fromUtf8(SeverityName(diagnostic.severity)));
  row->setText(kText, ToQString(diagnostic.text));
  row->setText(kCode, QString::fromLatin1(diagnostic.code));
  // The text column stretches and can cut long texts, so the full text is also its tooltip.
  row->setToolTip(kText, row->text(kText));
  // Rows of other files keep no place data; RowActivated reads that absence as nothing to go to.
  if (!inDocument) return;
  row->setData(kFile, kLineRole, QVariant::fromValue(diagnostic.line));
  row->setData(kFile, kColumnRole, QVariant::fromValue(diagnostic.column));
}

void CheckResults::AddMark(const Diagnostic& diagnostic) {
  const int line = static_cast<int>(diagnostic.line) - 1;
  if (line >= codeEdit_->lines()) return;
  const int handle = codeEdit_->markerAdd(line, MarkerOf(diagnostic.severity));
  // The handle is kept rather than the line, so TipOfLine finds the mark where edits have moved
  // it; the text reads "severity: text [code]".
  marks_.push_back({handle, QString::fromUtf8(SeverityName(diagnostic.severity)) + QStringLiteral(": ") +
                                ToQString(diagnostic.text) + QStringLiteral(" [") +
                                QString::fromLatin1(diagnostic.code) + QStringLiteral("]")});
}

QString CheckResults::TipOfLine(int line) const {
  QStringList texts;
  // Asks the control for each handle's present line; several findings on one line give a tip of
  // several lines.
  for (const Mark& mark : marks_)
    if (codeEdit_->markerLine(mark.handle) == line) texts << mark.text;
  return texts.join(QLatin1Char('\n'));
}

void CheckResults::RowActivated(QTreeWidgetItem* row) {
  const QVariant line = row->data(kFile, kLineRole);
  if (!line.isValid()) return;  // a library's line: the Editor opens nothing else
  GoToPlace(line.value<size_t>(), row->data(kFile, kColumnRole).value<size_t>());
}

void CheckResults::GoToPlace(size_t line, size_t column) {
  const long lastLine = codeEdit_->lines() - 1;
  const long lineIndex = std::min(static_cast<long>(line) - 1, lastLine);
  const long lineStart = codeEdit_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lineIndex);
  const long lineEnd = codeEdit_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, lineIndex);
  // SCI_POSITIONRELATIVE steps by characters, not bytes, so column 1 is lineStart itself; the cap
  // keeps the caret from running onto the next line.
  const long position = std::min(
      codeEdit_->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, lineStart, static_cast<long>(column) - 1),
      lineEnd);
  // A column past the line's end gives no position; the line's end stands for it.
  const long caret = position < lineStart ? lineEnd : position;
  // An empty selection at the caret; the focus is given last so typing goes straight to the
  // control.
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_SETSELECTION, caret, caret);
  codeEdit_->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  codeEdit_->setFocus();
}

int CheckResults::MarginsWidth() const {
  // The x at which the text begins in the viewport: line numbers plus symbols.
  return codeEdit_->marginWidth(0) + codeEdit_->marginWidth(kSymbolMargin);
}

bool CheckResults::eventFilter(QObject* watched, QEvent* event) {
  // Only tooltip events are taken, and only while marks exist; everything else goes on to the
  // default handling.
  if (event->type() != QEvent::ToolTip || marks_.empty()) return QObject::eventFilter(watched, event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (help->pos().x() >= MarginsWidth()) return QObject::eventFilter(watched, event);
  // The point is moved right to where the text starts, at the same height, so the position found
  // lies on the hovered line.
  const long position = codeEdit_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                 static_cast<unsigned long>(MarginsWidth()), help->pos().y());
  const QString tip = TipOfLine(static_cast<int>(codeEdit_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                                          static_cast<unsigned long>(position))));
  // An empty tip hides any tooltip left over from another line; either way the event is consumed
  // and goes no further.
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), tip, codeEdit_->viewport());
  }
  return true;
}

}  // namespace zelta
