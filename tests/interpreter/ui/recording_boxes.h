// Message boxes that a widget test records instead of showing; each is answered OK.
#pragma once

#include <vector>

#include "platform/message_box.h"

namespace zelta::test {

class RecordingBoxes : public MessageBoxes {
 public:
  std::optional<int> Show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    return kAnswerOk;
  }
  std::vector<MessageBoxRequest> shown;
};

}  // namespace zelta::test
