/*
 * Checks that RandomNumbers draws whole numbers from 1 to the bound and reaches every value.
 * Bounds 0 and 1 always give 1, and a negative bound gives a small shifted range. Each draw reads
 * the injected clock once, and draws still differ when the clock never changes.
 */
#include "interpreter/core/random_number.h"

#include <gtest/gtest.h>

#include <set>

namespace zelta {
namespace {

TEST(RandomNumber, StaysWithinOneToNAndReachesEveryValue) {
  RandomNumbers numbers;
  std::set<int> seen;
  for (int i = 0; i < 600; ++i) {
    const int value = numbers.RandomNumber(6);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(RandomNumber, SmallAndNegativeBounds) {
  RandomNumbers numbers;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(numbers.RandomNumber(1), 1);
    EXPECT_EQ(numbers.RandomNumber(0), 1);
    const int negative = numbers.RandomNumber(-3);
    // For -3 the draws fall in -2..1.
    EXPECT_GE(negative, -2);
    EXPECT_LE(negative, 1);
    const int largest = numbers.RandomNumber(32767);
    EXPECT_GE(largest, 1);
    EXPECT_LE(largest, 32767);
  }
}

// The stub clock returns one fixed time, so variation must come from the generator's own state.
TEST(RandomNumber, DrawsWithinOneClockTickDifferAndReadTheClockEachTime) {
  int clockReadings = 0;
  RandomNumbers numbers([&clockReadings] {
    ++clockReadings;
    return 43200.5f;
  });
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(numbers.RandomNumber(32767));
  EXPECT_EQ(clockReadings, 50);
  EXPECT_GT(seen.size(), 45u);
}

}  // namespace
}  // namespace zelta
