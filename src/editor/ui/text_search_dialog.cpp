/*
 * Builds the search and the replace dialogs from one shared layout. The protected constructor lays
 * out the text-box grid, the option and direction groups and the OK and Cancel buttons, and each
 * public constructor supplies only the caption and the starting size. The replace dialog then adds
 * its own row to the grid that the base keeps in textRows_. LoadSettings and StoreSettings copy
 * between a SearchSettings and the controls; they are virtual so that the replace dialog can add
 * its box's fields after the base's. Closing with OK runs the virtual RememberTexts before the
 * dialog closes.
 */
#include "editor/ui/text_search_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/ui/history_combo.h"

namespace zelta {
namespace {

constexpr QSize kSearchClientSize(352, 156);
constexpr QSize kReplaceClientSize(349, 188);

QCheckBox* Option(QGroupBox* group, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), group);
  box->setObjectName(QString::fromLatin1(name));
  group->layout()->addWidget(box);
  return box;
}

QRadioButton* Direction(QGroupBox* group, const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), group);
  button->setObjectName(QString::fromLatin1(name));
  group->layout()->addWidget(button);
  return button;
}

// Passing the group to the layout's constructor installs it as the group's layout, and Option,
// Direction and the direction group's stretch reach it through layout().
QGroupBox* Group(QWidget* parent, const char* caption) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  new QVBoxLayout(group);
  return group;
}

// Centres the dialog on the owner's top-level window. rect() starts at the origin, so its centre
// is half the dialog's size: a frame centred at (800, 450) and a 352 by 156 dialog, whose rect
// centre is (175, 77), give (625, 373). Without an owner the dialog is not moved.
void CentreOver(QWidget& dialog, const QWidget* owner) {
  if (!owner) return;
  const QWidget* window = owner->window();
  dialog.move(window->frameGeometry().center() - dialog.rect().center());
}

}  // namespace

TTextSearchDialog::TTextSearchDialog(QWidget* parent) : TTextSearchDialog(parent, QString::fromUtf8("Поиск текста"), kSearchClientSize) {
  setObjectName(QStringLiteral("TextSearchDialog"));
}

TTextSearchDialog::TTextSearchDialog(QWidget* parent, const QString& caption, QSize clientSize)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);

  // Kept as a member because the replace dialog adds its row 1 to this grid after this constructor
  // has returned.
  textRows_ = new QGridLayout;
  cbSearchText_ = MakeHistoryCombo(this, "cbSearchText");
  auto* searchLabel = new QLabel(QString::fromUtf8("Искать:"), this);
  searchLabel->setBuddy(cbSearchText_);
  textRows_->addWidget(searchLabel, 0, 0);
  textRows_->addWidget(cbSearchText_, 0, 1);
  textRows_->setColumnStretch(1, 1);
  layout->addLayout(textRows_);

  auto* groups = new QHBoxLayout;
  QGroupBox* options = Group(this, "Опции");
  caseSensitive_ = Option(options, "caseSensitive", "Учитывать регистр");
  wholeWords_ = Option(options, "wholeWords", "Только слово целиком");
  fromCursor_ = Option(options, "fromCursor", "Искать от курсора");
  selectedOnly_ = Option(options, "selectedOnly", "Только выделенный текст");
  QGroupBox* direction = Group(this, "Направление");
  forwards_ = Direction(direction, "forwards", "Вперед");
  backwards_ = Direction(direction, "backwards", "Назад");
  // Both radio buttons have the group box as parent, so checking one unchecks the other. Forwards
  // is the state before any settings are loaded.
  forwards_->setChecked(true);
  qobject_cast<QVBoxLayout*>(direction->layout())->addStretch();
  groups->addWidget(options, 3);
  groups->addWidget(direction, 2);
  layout->addLayout(groups);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  buttons->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
  // QDialog::accept is virtual, so this connection runs the override below, and with it
  // RememberTexts, before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  resize(clientSize);
  CentreOver(*this, parent);
}

void TTextSearchDialog::LoadSettings(const SearchSettings& settings) {
  backwards_->setChecked(settings.backwards);
  forwards_->setChecked(!settings.backwards);
  caseSensitive_->setChecked(settings.caseSensitive);
  fromCursor_->setChecked(settings.fromCursor);
  selectedOnly_->setChecked(settings.selectedOnly);
  LoadHistory(*cbSearchText_, settings.searchHistory, settings.searchText);
  wholeWords_->setChecked(settings.wholeWords);
}

void TTextSearchDialog::StoreSettings(SearchSettings& settings) const {
  settings.selectedOnly = selectedOnly_->isChecked();
  settings.backwards = backwards_->isChecked();
  settings.caseSensitive = caseSensitive_->isChecked();
  settings.fromCursor = fromCursor_->isChecked();
  settings.wholeWords = wholeWords_->isChecked();
  settings.searchText = ComboText(*cbSearchText_);
  settings.searchHistory = ReadHistory(*cbSearchText_);
}

void TTextSearchDialog::RememberTexts() { MoveTextToTop(*cbSearchText_); }

// Only OK reaches this. Cancel goes to reject, so text typed and then cancelled is not moved to
// the top of a list.
void TTextSearchDialog::accept() {
  RememberTexts();
  QDialog::accept();
}

TTextReplaceDialog::TTextReplaceDialog(QWidget* parent)
    : TTextSearchDialog(parent, QString::fromUtf8("Поиск и замена"), kReplaceClientSize) {
  setObjectName(QStringLiteral("TextReplaceDialog"));
  cbReplaceText_ = MakeHistoryCombo(this, "cbReplaceText");
  auto* replaceLabel = new QLabel(QString::fromUtf8("Заменить на:"), this);
  replaceLabel->setBuddy(cbReplaceText_);
  textRows()->addWidget(replaceLabel, 1, 0);
  textRows()->addWidget(cbReplaceText_, 1, 1);
  // The replace box is created after every base control, so without this Tab would reach it last
  // rather than straight after the search box.
  setTabOrder(cbSearchText(), cbReplaceText_);
}

void TTextReplaceDialog::LoadSettings(const SearchSettings& settings) {
  TTextSearchDialog::LoadSettings(settings);
  LoadHistory(*cbReplaceText_, settings.replaceHistory, settings.replaceText);
}

void TTextReplaceDialog::StoreSettings(SearchSettings& settings) const {
  TTextSearchDialog::StoreSettings(settings);
  settings.replaceText = ComboText(*cbReplaceText_);
  settings.replaceHistory = ReadHistory(*cbReplaceText_);
}

void TTextReplaceDialog::RememberTexts() {
  TTextSearchDialog::RememberTexts();
  MoveTextToTop(*cbReplaceText_);
}

}  // namespace zelta
