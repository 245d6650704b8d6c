// frmInput: the one-line text entry of INPUT and READ. Ok takes the text as typed (a text of only
// blanks is refused with a warning); Отмена, Escape or closing the window cancel.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelta {

class FrmInput : public QDialog {
 public:
  // Texts in code page 1251. `warnings` shows the "Введите значение!" box.
  FrmInput(std::string_view prompt, std::string_view title, std::string_view defaultText, MessageBoxes& warnings);

  // The accepted text (the form's tag); nothing until Ok accepted one.
  const std::optional<std::string>& accepted() const { return tag_; }

  QLabel* promptLabel;        // lblCaption
  QLineEdit* entryEdit;       // txtInput
  QPushButton* okButton;      // Command1
  QPushButton* cancelButton;  // Command2

 protected:
  // Escape and Enter in the entry; a press on the prompt drags the window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // drags the window

 private:
  void EnableOkForEntry();  // txtInputChange
  void AcceptEntry();       // Command1Click
  void CancelEntry();       // Command2Click
  void DragWindow();

  MessageBoxes& warnings_;
  std::optional<std::string> tag_;
};

// Shows frmInput modally; the accepted text, or nothing when cancelled. Needs a QApplication.
std::optional<std::string> ShowInputForm(std::string_view prompt, std::string_view title, std::string_view defaultText,
                                         MessageBoxes& warnings);

}  // namespace zelta
