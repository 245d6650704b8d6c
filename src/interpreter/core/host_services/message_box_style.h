// The style of a MSGBOX: icon, button set, default button and text direction, each given as the
// number the program wrote. A number outside its row's accepted values adds nothing to the style.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/message_box.h"

namespace zelta {

// The four style numbers of MSGBOX; nothing for a value that did not convert to a number.
struct MessageBoxStyleCodes {
  std::optional<int32_t> icon;
  std::optional<int32_t> buttons;
  std::optional<int32_t> defaultButton;
  std::optional<int32_t> direction;
};

// Sets the icon, buttons, default button and direction of the request from the style numbers.
void ApplyMessageBoxStyle(const MessageBoxStyleCodes& codes, MessageBoxRequest& request);

}  // namespace zelta
