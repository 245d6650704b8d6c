// Message boxes drawn with Qt, for GUI mode. A QApplication must exist.
#pragma once

#include "platform/message_box.h"

namespace zelta {

class QtMessageBoxes : public MessageBoxes {
 public:
  std::optional<int> Show(const MessageBoxRequest& request) override;
};

}  // namespace zelta
