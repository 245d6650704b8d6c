// Answers the modal dialogs that a command opens, one scripted step per dialog as it is shown,
// from inside the dialog's own event loop.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <deque>
#include <functional>

namespace zelta::test {

class ModalScript : public QObject {
 public:
  using Step = std::function<void(QDialog& dialog)>;

  explicit ModalScript(std::deque<Step> steps);
  ~ModalScript() override;

  // Steps not taken yet, and dialogs shown after the last step (closed unanswered).
  size_t remaining() const { return steps_.size(); }
  int unexpected() const { return unexpected_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::deque<Step> steps_;
  int unexpected_ = 0;
};

// Steps: press the button of that object name; press a standard button of a message box.
ModalScript::Step Press(const char* buttonName);
ModalScript::Step Answer(QMessageBox::StandardButton button);

}  // namespace zelta::test
