#include "platform/ui_mode.h"

#include <cstdlib>
#include <string_view>

namespace zelta {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

UiMode DetectUiMode() {
  // Only the exact values "gui" and "tty" force a mode; any other value is ignored, and the
  // display variables decide.
  if (const char* forced = std::getenv("ZELTA_UI")) {
    if (std::string_view(forced) == "gui") return UiMode::Gui;
    if (std::string_view(forced) == "tty") return UiMode::Tty;
  }
  // IsSet treats an empty value as unset, so DISPLAY= alone still gives the terminal.
  const bool display = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
  return display ? UiMode::Gui : UiMode::Tty;
}

}  // namespace zelta
