// Message boxes drawn with Qt, for GUI mode. A QApplication must exist.
#pragma once

#include <QString>

#include "platform/message_box.h"

class QWidget;

namespace zelta {

// The one look of every box of the toolchain, for a text that is already Unicode, over a parent
// window (or none). The pressed button's answer; closing the box gives Cancel where there is one,
// else the last button's answer.
int ShowQtMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                     MessageButtons buttons, int defaultButton = 1);

class QtMessageBoxes : public MessageBoxes {
 public:
  std::optional<int> Show(const MessageBoxRequest& request) override;
};

}  // namespace zelta
