// The value stack of postfix evaluation: 201 slots of double precision.
#pragma once

#include <array>
#include <cstdint>

namespace zelta {

class ValueStack {
 public:
  void Clear() { count_ = 0; }
  // False when the stack already holds 201 values.
  bool Push(double value) {
    if (count_ == kSlots) return false;
    values_[count_++] = value;
    return true;
  }
  // An empty stack gives 0.
  double Pop() { return count_ == 0 ? 0 : values_[--count_]; }

 private:
  static constexpr int16_t kSlots = 201;
  std::array<double, kSlots> values_{};
  int16_t count_ = 0;
};

}  // namespace zelta
