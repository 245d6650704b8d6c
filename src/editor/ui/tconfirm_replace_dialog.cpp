/*
 * Builds the replace-confirmation dialog, places it beside a match and turns its result into a
 * ReplaceAnswer. kButtons drives both directions: the constructor makes one button per row, in
 * that left-to-right order, each closing the dialog with ResultOf its answer, and Ask maps the
 * exec result back through the same table.
 */
#include "editor/ui/tconfirm_replace_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "editor/core/match_placement.h"

namespace zelta {
namespace {

constexpr QSize kClientSize(328, 98);
constexpr QSize kQuestionSize(261, 44);
constexpr int kIconPixels = 32;

struct AnswerButton {
  const char* name;
  const char* caption;
  ReplaceAnswer answer;
};

constexpr AnswerButton kButtons[] = {
    {"yesButton", "Да", ReplaceAnswer::Replace},
    {"noButton", "Нет", ReplaceAnswer::Skip},
    {"cancelButton", "Отмена", ReplaceAnswer::Cancel},
    {"yesToAllButton", "Да для всех", ReplaceAnswer::ReplaceAll},
};

// Dialog results of the answers: QDialog keeps 0 for a rejected dialog, which is Cancel.
int ResultOf(ReplaceAnswer answer) { return static_cast<int>(answer) + 1; }

}  // namespace

TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("ConfirmReplaceDialog"));
  setWindowTitle(QString::fromUtf8("Подтверждение замены"));
  auto* layout = new QGridLayout(this);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(kIconPixels, kIconPixels));
  icon->setAlignment(Qt::AlignTop);
  layout->addWidget(icon, 0, 0);
  auto* question = new QLabel(QString::fromUtf8("Заменить это совпадение?"), this);
  question->setObjectName(QStringLiteral("question"));
  question->setWordWrap(true);
  question->setMinimumSize(kQuestionSize);
  question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(question, 0, 1);

  auto* buttons = new QHBoxLayout;
  for (const AnswerButton& row : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption), this);
    button->setObjectName(QString::fromLatin1(row.name));
    const int result = ResultOf(row.answer);
    // The result is captured by value, so each button closes the dialog with its own answer's
    // code.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    buttons->addWidget(button);
    // Replace is the default button, so Enter answers yes.
    if (row.answer == ReplaceAnswer::Replace) button->setDefault(true);
  }
  layout->addLayout(buttons, 1, 0, 1, 2);
  // Sets the size that PlaceNearMatch reads through width() and height(), even before the first
  // show.
  resize(kClientSize);
}

void TConfirmReplaceDialog::PlaceNearMatch(const QRect& client, int x, int y1, int y2) {
  // Copies the Qt rectangle into the core's left, top, width, height form; the core computes the
  // top-left point from the client area, the dialog size and the match's x and vertical span.
  const ScreenPoint place =
      zelta::PlaceNearMatch({client.left(), client.top(), client.width(), client.height()}, width(), height(), x, y1, y2);
  move(place.x, place.y);
}

ReplaceAnswer TConfirmReplaceDialog::Ask() {
  const int result = exec();
  for (const AnswerButton& row : kButtons) {
    if (result == ResultOf(row.answer)) return row.answer;
  }
  // Result 0, from Escape or closing the window, and any unknown code end up here.
  return ReplaceAnswer::Cancel;
}

}  // namespace zelta
