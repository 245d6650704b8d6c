/*
 * Lays out the menu window in twips from fixed design sizes. The text sits at the top margin, and
 * each item is stacked below the one before it, the height growing as rows are added.
 */
#include "interpreter/core/dialogs/menu_layout.h"

namespace zelta {
namespace {

constexpr int kDesignWidth = 3975;
constexpr int kDesignHeight = 120;
constexpr int kMargin = 105;
constexpr int kTemplateHeight = 240;
constexpr int kTemplateGap = 100;  // below the text, less the template's own height
constexpr int kItemGap = 50;
constexpr int kBottomMargin = 175;
constexpr int kSideMargins = 200;

}  // namespace

MenuLayout LayOutMenu(int textHeight, const std::vector<int>& itemHeights) {
  MenuLayout layout;
  layout.width = kDesignWidth;
  const int rowWidth = kDesignWidth - kSideMargins;
  layout.text = {kMargin, kMargin, rowWidth, textHeight};
  layout.height = kDesignHeight + textHeight;
  // The starting row ends kTemplateGap below the text, so the first item's top is 105 + textHeight
  // + 100 + 50; for textHeight 300 that is 555.
  TwipRect previous{kMargin, kMargin + textHeight - kTemplateHeight + kTemplateGap, rowWidth, kTemplateHeight};
  for (const int height : itemHeights) {
    const TwipRect item{kMargin, previous.top + previous.height + kItemGap, rowWidth, height};
    layout.items.push_back(item);
    // For a text of 300 and two items of 240, the height is 120 + 300 + 290 + 290 + 175 = 1175.
    layout.height += kItemGap + height;
    previous = item;
  }
  layout.height += kBottomMargin;
  return layout;
}

}  // namespace zelta
