#include "interpreter/core/random_number.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "interpreter/core/time_of_day.h"

namespace zelta {
namespace {

constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The finaliser of the SplitMix64 generator: a bijection that scatters neighbouring states.
uint64_t Scatter(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t InitialState() {
  const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32 | device()) ^ ticks;
  } catch (const std::exception&) {
    return ticks;
  }
}

}  // namespace

RandomNumbers::RandomNumbers() : RandomNumbers(SecondsSinceMidnight) {}

RandomNumbers::RandomNumbers(std::function<float()> timeOfDay)
    : timeOfDay_(std::move(timeOfDay)), state_(InitialState()) {}

float RandomNumbers::NextFraction() {
  // The state moves on by the golden gamma every draw, so draws in one clock tick still differ.
  const uint64_t time = std::bit_cast<uint32_t>(timeOfDay_());
  state_ += kGoldenGamma + Scatter(time);
  return static_cast<float>(Scatter(state_) >> 40) * 0x1p-24f;
}

int16_t RandomNumbers::RandomNumber(int16_t n) {
  const float product = static_cast<float>(n) * NextFraction();
  const float result = std::floor(product) + 1;
  if (result < std::numeric_limits<int16_t>::min() || result > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(result);
}

}  // namespace zelta
