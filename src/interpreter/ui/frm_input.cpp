/*
 * Builds the modal INPUT form and runs it through ShowInputForm. Ok and Enter both reach
 * AcceptEntry, which stores the text in tag_ and accepts. Отмена and Escape reach CancelEntry,
 * which clears tag_ and rejects; closing the window also leaves tag_ empty. A press on the
 * background or on the prompt starts a system move of the window.
 */
#include "interpreter/ui/frm_input.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/ui/form_style.h"
#include "platform/ui/qt_text.h"
#include "text/trim.h"

namespace zelta {
namespace {

// A light grey frame holding one button, as the form's picture boxes do.
QPushButton* FramedButton(QWidget* form, int left, int top, const QString& caption) {
  auto* frame = new QFrame(form);
  // The frame is 1155 by 420 twips and the button sits 15 twips inside it, so the grey shows
  // around the button.
  frame->setGeometry(PixelRect(left, top, 1155, 420));
  frame->setAutoFillBackground(true);
  frame->setPalette(QPalette(kLightGrey));
  auto* button = new QPushButton(caption, frame);
  button->setGeometry(PixelRect(15, 15, 1065, 330));
  button->setFont(SansFont(9.75, true));
  button->setStyleSheet("background-color: white;");
  // Turning off auto-default stops QDialog from pressing a button on Enter; Enter is handled in
  // eventFilter instead.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

FrmInput::FrmInput(std::string_view prompt, std::string_view title, std::string_view defaultText, MessageBoxes& warnings)
    : QDialog(nullptr, kFixedDialogFlags), warnings_(warnings) {
  setFixedSize(Pixels(4005), Pixels(1755));
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  setWindowTitle(ToQString(title));
  CentreOnScreen(this);

  promptLabel = new QLabel(ToQString(prompt), this);
  promptLabel->setGeometry(PixelRect(105, 105, 3795, 645));
  promptLabel->setFont(SansFont(9));
  promptLabel->setWordWrap(true);
  promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  promptLabel->installEventFilter(this);

  entryEdit = new QLineEdit(ToQString(defaultText), this);
  entryEdit->setGeometry(PixelRect(105, 735, 3795, 360));
  entryEdit->setFont(SansFont(9.75));
  entryEdit->setStyleSheet("background-color: white; color: blue;");
  entryEdit->installEventFilter(this);

  okButton = FramedButton(this, 795, 1260, "Ok");
  cancelButton = FramedButton(this, 2055, 1260, QString::fromUtf8("Отмена"));

  connect(entryEdit, &QLineEdit::textChanged, this, [this] { EnableOkForEntry(); });
  connect(okButton, &QPushButton::clicked, this, [this] { AcceptEntry(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { CancelEntry(); });
  // Sets Ok's state for the default text before any edit. Selecting the whole entry lets the first
  // keystroke replace it.
  EnableOkForEntry();
  entryEdit->selectAll();
  entryEdit->setFocus();
}

void FrmInput::EnableOkForEntry() { okButton->setEnabled(!Trim(FromQString(entryEdit->text())).empty()); }

void FrmInput::AcceptEntry() {
  const std::string text = FromQString(entryEdit->text());
  // Needed even though a blank entry disables Ok, because Enter in the entry calls this directly
  // whatever the button's state. The stored text keeps its blanks.
  if (Trim(text).empty()) {
    warnings_.Show({FromQString(windowTitle()), std::string(messages::kEnterAValue), MessageIcon::Exclamation,
                    MessageButtons::Ok});
    return;
  }
  tag_ = text;
  accept();
}

void FrmInput::CancelEntry() {
  tag_.reset();
  reject();
}

bool FrmInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entryEdit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // QDialog would reject on Escape by itself; handling the key here clears tag_ first and
    // consumes it.
    if (key == Qt::Key_Escape) {
      CancelEntry();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AcceptEntry();
      return true;
    }
  }
  if (watched == promptLabel && event->type() == QEvent::MouseButtonPress) {
    DragWindow();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmInput::mousePressEvent(QMouseEvent*) { DragWindow(); }

// The user drags the whole window by its background or its prompt.
void FrmInput::DragWindow() {
  // The platform then moves the window along with the pointer.
  if (QWindow* window = windowHandle()) window->startSystemMove();
}

std::optional<std::string> ShowInputForm(std::string_view prompt, std::string_view title, std::string_view defaultText,
                                         MessageBoxes& warnings) {
  FrmInput form(prompt, title, defaultText, warnings);
  form.exec();
  return form.accepted();
}

}  // namespace zelta
