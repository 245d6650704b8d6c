// Where the replace confirmation stands: near the match it asks about, above the match line when
// the match is in the lower third of the main window, below it otherwise. Screen coordinates in
// pixels.
#pragma once

namespace zelta {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The top left corner of a dialog of the given size for a match whose first character stands at
// x, from y1 (its top) to y2 (its top plus a line height), inside the main window's client
// rectangle `client`. A dialog at least as wide as the client is centred over it; a narrower one
// keeps x unless it would stick out to the right, where it is pulled back inside. It stands 4
// pixels above the match when y2 lies below two thirds of the client's height, else 4 pixels below.
ScreenPoint PlaceNearMatch(const ScreenRect& client, int dialogWidth, int dialogHeight, int x, int y1, int y2);

}  // namespace zelta
