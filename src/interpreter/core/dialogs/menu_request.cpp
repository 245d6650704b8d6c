/*
 * Keeps the menu items up to the first empty one, never more than kMaxMenuItems.
 */
#include "interpreter/core/dialogs/menu_request.h"

namespace zelta {

std::vector<std::string> ShownMenuItems(const std::vector<std::string>& items) {
  std::vector<std::string> shown;
  for (const std::string& item : items) {
    // An empty item ends the list even when later items are filled.
    if (item.empty() || shown.size() == kMaxMenuItems) break;
    shown.push_back(item);
  }
  return shown;
}

}  // namespace zelta
