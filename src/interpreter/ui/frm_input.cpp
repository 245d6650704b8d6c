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
  frame->setGeometry(PixelRect(left, top, 1155, 420));
  frame->setAutoFillBackground(true);
  frame->setPalette(QPalette(kLightGrey));
  auto* button = new QPushButton(caption, frame);
  button->setGeometry(PixelRect(15, 15, 1065, 330));
  button->setFont(SansFont(9.75, true));
  button->setStyleSheet("background-color: white;");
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

  lblCaption = new QLabel(ToQString(prompt), this);
  lblCaption->setGeometry(PixelRect(105, 105, 3795, 645));
  lblCaption->setFont(SansFont(9));
  lblCaption->setWordWrap(true);
  lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblCaption->installEventFilter(this);

  txtInput = new QLineEdit(ToQString(defaultText), this);
  txtInput->setGeometry(PixelRect(105, 735, 3795, 360));
  txtInput->setFont(SansFont(9.75));
  txtInput->setStyleSheet("background-color: white; color: blue;");
  txtInput->installEventFilter(this);

  Command1 = FramedButton(this, 795, 1260, "Ok");
  Command2 = FramedButton(this, 2055, 1260, QString::fromUtf8("Отмена"));

  connect(txtInput, &QLineEdit::textChanged, this, [this] { txtInputChange(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
  txtInputChange();
  txtInput->selectAll();
  txtInput->setFocus();
}

void FrmInput::txtInputChange() { Command1->setEnabled(!Trim(FromQString(txtInput->text())).empty()); }

void FrmInput::Command1Click() {
  const std::string text = FromQString(txtInput->text());
  if (Trim(text).empty()) {
    warnings_.Show({FromQString(windowTitle()), std::string(messages::kEnterAValue), MessageIcon::Exclamation,
                    MessageButtons::Ok});
    return;
  }
  tag_ = text;
  accept();
}

void FrmInput::Command2Click() {
  tag_.reset();
  reject();
}

bool FrmInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtInput && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      Command2Click();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Command1Click();
      return true;
    }
  }
  if (watched == lblCaption && event->type() == QEvent::MouseButtonPress) {
    DragWindow();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmInput::mousePressEvent(QMouseEvent*) { DragWindow(); }

// The user drags the whole window by its background or its prompt.
void FrmInput::DragWindow() {
  if (QWindow* window = windowHandle()) window->startSystemMove();
}

std::optional<std::string> ShowInputForm(std::string_view prompt, std::string_view title, std::string_view defaultText,
                                         MessageBoxes& warnings) {
  FrmInput form(prompt, title, defaultText, warnings);
  form.exec();
  return form.accepted();
}

}  // namespace zelta
