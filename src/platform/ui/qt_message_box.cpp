/*
 * Shows a MessageBoxRequest as a modal QMessageBox. The request's icon, title and texts are mapped
 * to Qt, with the texts entering as code page 1251 through ToQString. One push button is added per
 * answer from ButtonAnswers, and a map from each button back to its answer turns the clicked
 * button into the result.
 */
#include "platform/ui/qt_message_box.h"

#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <map>

#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

// MessageIcon::None, and any value outside the four cases, falls through to Qt's empty icon.
QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The role decides where Qt places a button; answers other than OK, Yes, Cancel and No become
// plain action buttons.
QMessageBox::ButtonRole Role(int answer) {
  switch (answer) {
    case kAnswerOk:
    case kAnswerYes: return QMessageBox::AcceptRole;
    case kAnswerCancel: return QMessageBox::RejectRole;
    case kAnswerNo: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
  }
}

// Line breaks of the system's texts for a label.
QString LabelText(std::string_view text) {
  QString label = ToQString(text);
  // The pair is replaced before any lone CR, else "a\r\nb" would end up with two line breaks
  // instead of one.
  label.replace("\r\n", "\n");
  label.replace('\r', '\n');
  return label;
}

}  // namespace

std::optional<int> QtMessageBoxes::Show(const MessageBoxRequest& request) {
  QMessageBox box(QtIcon(request.icon), LabelText(request.title), LabelText(request.text));
  const std::vector<int> answers = ButtonAnswers(request.buttons);
  // Keyed by the button pointers that addButton returns, since clickedButton later gives back a
  // pointer, not an answer.
  std::map<QAbstractButton*, int> answerOf;
  for (size_t i = 0; i < answers.size(); ++i) {
    QPushButton* button = box.addButton(ToQString(ButtonCaption(answers[i])), Role(answers[i]));
    answerOf[button] = answers[i];
    // Buttons count from 1 here. A defaultButton past the last button falls back to the first: 5
    // with two buttons makes button 1 the default. A value of 0 or below sets none.
    if (static_cast<int>(i) + 1 == request.defaultButton || (i == 0 && request.defaultButton > static_cast<int>(answers.size())))
      box.setDefaultButton(button);
    // Escape presses Cancel, or the only button of a one-button box; a box of several buttons
    // without Cancel gets no escape button here.
    if (answers[i] == kAnswerCancel || answers.size() == 1) box.setEscapeButton(button);
  }
  if (request.rightToLeft) box.setLayoutDirection(Qt::RightToLeft);
  if (request.rightAligned) {
    // The label is looked up by the object name Qt gives it; when it is not found, the alignment
    // stays as it is.
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) label->setAlignment(Qt::AlignRight);
  }
  if (!request.detail.empty()) box.setDetailedText(LabelText(request.detail));
  box.exec();
  // A clicked button missing from the map, such as a null one, gives the last answer.
  const auto it = answerOf.find(box.clickedButton());
  return it != answerOf.end() ? it->second : answers.back();
}

}  // namespace zelta
