/*
 * Builds the code generator tool window and runs the generator on demand. The left memo's text is
 * split into lines, and GenerateWriteStatements turns them into statements. Generate writes those
 * to the right memo and to the clipboard and shows the saved label. ShowFresh hides that label
 * again on each opening, while the memos keep their text.
 */
#include "editor/ui/tcodegentool.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/core/code_generator.h"
#include "editor/core/document_text.h"
#include "editor/ui/code_edit.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

constexpr QSize kCodeGeneratorSize(586, 328);
constexpr QSize kMemoSize(265, 249);
constexpr int kMemoFontPixels = 12;
constexpr int kGenerateButtonWidth = 32;
constexpr int kMargin = 6;
const QColor kTitleColour(0x3B, 0x5A, 0x82);
const QColor kMemoBackground(0xEA, 0xF2, 0xFB);

// Both memos share one look: a fixed size, the editor font, and no wrapping, so a long statement
// stays on one line, with both scroll bars always present.
QPlainTextEdit* Memo(const QString& name, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setFixedSize(kMemoSize);
  memo->setFont(EditorFont(kMemoFontPixels));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = memo->palette();
  colours.setColor(QPalette::Base, kMemoBackground);
  colours.setColor(QPalette::Text, Qt::black);
  memo->setPalette(colours);
  return memo;
}

}  // namespace

Tcodegentool::Tcodegentool(QWidget* mainWindow)
    : ToolWindow(mainWindow, QStringLiteral("Tcodegentool"), kCodeGeneratorSize),
      input_(Memo(QStringLiteral("inputMemo"), panel())),    // before
      output_(Memo(QStringLiteral("outputMemo"), panel())),  // after
      savedLabel_(new QLabel(QString::fromUtf8("Сохранено в буфере обмена!"), panel())) {
  savedLabel_->setObjectName(QStringLiteral("savedLabel"));  // saved
  auto* generate = new QPushButton(QStringLiteral(">>"), panel());
  generate->setObjectName(QStringLiteral("generateButton"));  // doit
  generate->setFixedWidth(kGenerateButtonWidth);
  connect(generate, &QPushButton::clicked, this, &Tcodegentool::Generate);

  // Three-column grid: input memo, the >> button, output memo. The title spans the first two
  // columns of row 0, and the saved label sits at the right of column 2.
  auto* layout = new QGridLayout(panel());
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setHorizontalSpacing(4);
  layout->addWidget(MakeTitle(QStringLiteral("CodeGen Tool"), 19, kTitleColour), 0, 0, 1, 2);
  layout->addWidget(savedLabel_, 0, 2, Qt::AlignRight);
  layout->addWidget(input_, 1, 0);
  layout->addWidget(generate, 1, 1);
  layout->addWidget(output_, 1, 2);
  layout->addWidget(MakeCloseButton(QStringLiteral("closeButton")), 2, 2, Qt::AlignRight);  // sButton1
  // Hidden until the first generation.
  savedLabel_->hide();
}

void Tcodegentool::ShowFresh() {
  savedLabel_->hide();
  ShowOver();
}

void Tcodegentool::Generate() {
  QString statements;
  // Each statement gets its own trailing newline, so two statements give a text ending in '\n'.
  for (const std::string& line : GenerateWriteStatements(TextLines(FromQString(input_->toPlainText()))))
    statements += ToQString(line) + QLatin1Char('\n');
  output_->setPlainText(statements);
  // The whole output is selected in the memo, matching what was copied to the clipboard.
  output_->selectAll();
  QGuiApplication::clipboard()->setText(statements);
  // The label stays visible until ShowFresh hides it at the next opening.
  savedLabel_->show();
}

}  // namespace zelta
