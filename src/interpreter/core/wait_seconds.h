// The timed wait of DELAY.
#pragma once

#include <functional>

namespace zelta {

// Waits at least `seconds` (nothing for 0 or less) on a monotonic clock, sleeping in short slices
// (no busy loop) and calling processEvents (may be empty) between slices. Never ends early;
// midnight changes nothing.
void WaitSeconds(float seconds, const std::function<void()>& processEvents);

}  // namespace zelta
