// What the MENU statement shows: a text, a title and its items (code page 1251). Items end at
// the first empty one; there are at most ten.
#pragma once

#include <string>
#include <vector>

namespace zelta {

inline constexpr size_t kMaxMenuItems = 10;

struct MenuRequest {
  std::string text;
  std::string title;
  std::vector<std::string> items;
};

// The items up to the first empty one, at most ten.
std::vector<std::string> ShownMenuItems(const std::vector<std::string>& items);

}  // namespace zelta
