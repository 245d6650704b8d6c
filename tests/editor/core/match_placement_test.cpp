// Where the replace confirmation stands: above or below the match, and across the main window.
#include <gtest/gtest.h>

#include "editor/core/match_placement.h"

namespace zelta {
namespace {

TEST(PlaceNearMatch, AboveTheMatchInTheLowerThirdBelowItHigherUp) {
  // Client 100..700 wide, 50..350 high: two thirds of the height end at 250.
  const ScreenRect client{100, 50, 600, 300};
  struct Case {
    int y1;
    int y2;
    int top;
  };
  const Case cases[] = {
      {60, 75, 79},          // at the top: 4 pixels below the line
      {235, 250, 254},       // y2 on the two-thirds line is not below it
      {236, 251, 236 - 98 - 4},  // one pixel lower: above the match
      {320, 335, 320 - 98 - 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceNearMatch(client, 328, 98, 200, c.y1, c.y2), (ScreenPoint{200, c.top})) << c.y1;
  }
}

TEST(PlaceNearMatch, TwoThirdsOfTheHeightAreRoundedToTheNearestPixel) {
  // 2/3 of 100 is 66.67: the line is at 67; 2/3 of 101 is 67.33: at 67 as well.
  for (const int height : {100, 101}) {
    const ScreenRect client{0, 0, 800, height};
    EXPECT_EQ(PlaceNearMatch(client, 300, 90, 10, 50, 67).y, 71) << height;
    EXPECT_EQ(PlaceNearMatch(client, 300, 90, 10, 50, 68).y, 50 - 90 - 4) << height;
  }
}

TEST(PlaceNearMatch, HorizontallyInsideAWideWindowCentredOverANarrowOne) {
  struct Case {
    const char* name;
    ScreenRect client;
    int x;
    int left;
  };
  const Case cases[] = {
      {"wide, the dialog fits: x stays", {100, 0, 600, 400}, 300, 300},
      {"wide, x at the left edge", {100, 0, 600, 400}, 100, 100},
      {"wide, would stick out right: pulled inside", {100, 0, 600, 400}, 500, 700 - 328},
      {"wide, ending exactly at the right edge: stays", {100, 0, 600, 400}, 700 - 328, 700 - 328},
      {"as wide as the dialog: at its left", {100, 0, 328, 400}, 250, 100},
      {"narrower: centred over it", {100, 0, 200, 400}, 150, 100 - 64},
      {"narrower by an odd number: the half rounds towards zero", {100, 0, 199, 400}, 150, 100 - 64},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceNearMatch(c.client, 328, 98, c.x, 10, 25).x, c.left) << c.name;
}

}  // namespace
}  // namespace zelta
