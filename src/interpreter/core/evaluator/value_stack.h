// The value stack of postfix evaluation: kValueStackSlots slots of double precision.
#pragma once

#include <array>
#include <cstdint>

#include "limits/limits.h"

namespace zelta {

class ValueStack {
 public:
  void Clear() { count_ = 0; }
  // False when the stack is full.
  bool Push(double value) {
    if (count_ == kValueStackSlots) return false;
    values_[count_++] = value;
    return true;
  }
  // An empty stack gives 0.
  double Pop() { return count_ == 0 ? 0 : values_[--count_]; }

 private:
  std::array<double, kValueStackSlots> values_{};
  int16_t count_ = 0;
};

}  // namespace zelta
