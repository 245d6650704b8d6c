// What the MENU statement shows: a text, a title and its items (code page 1251). Items end at
// the first empty one; there are at most kMaxMenuItems.
#pragma once

#include <string>
#include <vector>

#include "limits/limits.h"

namespace zelta {

struct MenuRequest {
  std::string text;
  std::string title;
  std::vector<std::string> items;
};

// The items up to the first empty one, at most kMaxMenuItems.
std::vector<std::string> ShownMenuItems(const std::vector<std::string>& items);

}  // namespace zelta
