// Sizes and places of the menu window, in twips: the text on top, then one row per item, the
// window growing with each.
#pragma once

#include <vector>

namespace zelta {

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

struct MenuLayout {
  int width;   // inner width of the window
  int height;  // inner height
  TwipRect text;
  std::vector<TwipRect> items;
};

inline constexpr int kTwipsPerPixel = 15;

// The layout for a text `textHeight` twips high (its lines as they break at line breaks only)
// and `itemHeights` twips for each item.
MenuLayout LayOutMenu(int textHeight, const std::vector<int>& itemHeights);

}  // namespace zelta
