// The random numbers of RND.
#pragma once

#include <cstdint>
#include <functional>

namespace zelta {

// One per running program: a 64-bit mixing generator whose state every draw advances and mixes
// with the time of day; the state is never reset.
class RandomNumbers {
 public:
  RandomNumbers();
  // For a given clock: seconds since midnight.
  explicit RandomNumbers(std::function<float()> timeOfDay);

  // 1..n for n >= 1, 1 for n = 0 (for a negative n, n + 1..1); 0 when the result does not fit.
  // Two draws within one clock tick differ.
  int16_t RandomNumber(int16_t n);

 private:
  float NextFraction();

  std::function<float()> timeOfDay_;
  uint64_t state_;
};

}  // namespace zelta
