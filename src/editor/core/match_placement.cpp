/*
 * Places a dialog beside a match, kept inside the client horizontally, above or below the match
 * line.
 */
#include "editor/core/match_placement.h"

#include <cmath>

namespace zelta {

ScreenPoint PlaceNearMatch(const ScreenRect& client, int dialogWidth, int dialogHeight, int x, int y1, int y2) {
  const int right = client.left + client.width;
  if (client.width <= dialogWidth) {
    x = client.left - (dialogWidth - client.width) / 2;
  } else if (x + dialogWidth > right) {
    x = right - dialogWidth;
  }
  // Top 0 and height 600 give 400, so a y2 of 420 puts the dialog above the match.
  const int lowerThird = client.top + static_cast<int>(std::lround(client.height * 2.0 / 3.0));
  const int top = y2 > lowerThird ? y1 - dialogHeight - 4 : y2 + 4;
  return {x, top};
}

}  // namespace zelta
