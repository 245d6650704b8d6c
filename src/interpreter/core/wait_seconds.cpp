/*
 * Waits by polling a steady-clock deadline: each turn first serves events, then sleeps at most one
 * 10 ms slice, so a pending event never waits longer than that.
 */
#include "interpreter/core/wait_seconds.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "limits/limits.h"

namespace zelta {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSlice = std::chrono::milliseconds(10);

}  // namespace

void WaitSeconds(float seconds, const std::function<void()>& processEvents) {
  // Written as a negation so that NaN returns here too.
  if (!(seconds > 0)) return;
  const std::chrono::duration<double> wait(std::min<double>(seconds, kLongestWaitSeconds));
  const Clock::time_point deadline = Clock::now() + std::chrono::ceil<Clock::duration>(wait);
  for (;;) {
    if (processEvents) processEvents();
    const Clock::duration remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(remaining, kSlice));
  }
}

}  // namespace zelta
