/*
 * Answers modal dialogs for the tests: every Show event in the application passes through the
 * filter, and each modal dialog gets the next queued step. The step runs from a zero-delay timer,
 * so it acts inside the dialog's own event loop. Dialogs beyond the script are counted and
 * rejected. Press and Answer make steps that click a button, failing the test and rejecting the
 * dialog when it is absent.
 */
#include "modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace zelta::test {

ModalScript::ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) { qApp->installEventFilter(this); }

ModalScript::~ModalScript() { qApp->removeEventFilter(this); }

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (event->type() != QEvent::Show || !dialog || !dialog->isModal()) return false;
  if (steps_.empty()) {
    ++unexpected_;
    QTimer::singleShot(0, dialog, &QDialog::reject);
    return false;
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  // The step is copied into the timer's function; tying the timer to the dialog drops it if the
  // dialog is gone first.
  QTimer::singleShot(0, dialog, [dialog, step] { step(*dialog); });
  return false;
}

ModalScript::Step Press(const char* buttonName) {
  return [buttonName](QDialog& dialog) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
    if (!button) {
      ADD_FAILURE() << "no button " << buttonName;
      dialog.reject();
      return;
    }
    button->click();
  };
}

ModalScript::Step Answer(QMessageBox::StandardButton button) {
  return [button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box || !box->button(button)) {
      ADD_FAILURE() << "not a question with that button: " << dialog.objectName().toStdString();
      dialog.reject();
      return;
    }
    box->button(button)->click();
  };
}

}  // namespace zelta::test
