/*
 * Checks WaitSeconds, which takes a time in seconds and an event callback. Zero, negative and NaN
 * times return without calling the callback. A positive time lasts at least that long and calls
 * the callback at least once, and an empty callback is accepted.
 */
#include "interpreter/core/wait_seconds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace zelta {
namespace {

using Clock = std::chrono::steady_clock;

TEST(WaitSeconds, NothingHappensForZeroNegativeOrNoNumber) {
  for (const float seconds : {0.0f, -1.0f, -1e30f, std::nanf("")}) {
    int processed = 0;
    WaitSeconds(seconds, [&processed] { ++processed; });
    EXPECT_EQ(processed, 0) << seconds;
  }
}

TEST(WaitSeconds, NeverEndsEarlyAndProcessesEventsMeanwhile) {
  int processed = 0;
  const Clock::time_point start = Clock::now();
  WaitSeconds(0.05f, [&processed] { ++processed; });
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50));
  EXPECT_GE(processed, 1);
}

TEST(WaitSeconds, AcceptsNoEventProcessing) {
  const Clock::time_point start = Clock::now();
  WaitSeconds(0.02f, {});
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace zelta
