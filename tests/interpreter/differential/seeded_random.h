// Random choices drawn from one seed, the same on every standard library: the engine's output is
// fixed by the standard, and the distributions are this file's own.
#pragma once

#include <cstdint>
#include <random>
#include <cstddef>
#include <iterator>

namespace zelta::differential {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to bound - 1; bound is above 0.
  uint64_t Below(uint64_t bound) { return engine_() % bound; }
  // A whole number from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<uint64_t>(high - low) + 1));
  }
  // True with the chance of percent in 100.
  bool Percent(unsigned percent) { return Below(100) < percent; }

  // One of the items (an array, a vector, a list), each as likely.
  template <typename Items>
  const auto& Pick(const Items& items) {
    return *(std::begin(items) + static_cast<std::ptrdiff_t>(Below(std::size(items))));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace zelta::differential
