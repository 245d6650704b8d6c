// The arguments of a line that runs again, cut from it once: the line's text does not change
// while the program runs, so neither do its arguments, nor whether cutting one fails.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "interpreter/core/variables/value_plan.h"

namespace zelta {

// An argument of a kept line (a call's, or a statement's), cut from the line once, with the plan
// of its value.
struct KeptArgument {
  enum class Cut : uint8_t { kNotYet, kCut, kFails };
  Cut cut = Cut::kNotYet;  // kFails: cutting it fails each time, as it did the first time
  std::string_view text;
  bool blank = false;  // nothing but blanks: the value is the empty text, with nothing evaluated
  RememberedPlan plan;
};

// Argument n (from 1, at most kMaxArguments) of the argument text, cut into `kept` unless it was
// cut before.
KeptArgument& CutOnce(std::vector<KeptArgument>& kept, std::string_view arguments, int n);

}  // namespace zelta
