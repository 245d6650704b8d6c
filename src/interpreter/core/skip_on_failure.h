// The Interpreter never stops a program on a failure. A failing step (a conversion, a string
// operation, a file) throws NumberedError; Attempt leaves such a step out and lets the caller go
// on with its next step, keeping whatever the step would have assigned.
#pragma once

#include <utility>

#include "platform/error_numbers.h"

namespace zelta {

// Runs one step; false when it failed and was left out.
template <typename Step>
bool Attempt(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const NumberedError&) {
    return false;
  }
}

// The step's result, or `fallback` when it failed.
template <typename T, typename Step>
T ResultOr(T fallback, Step&& step) {
  Attempt([&] { fallback = std::forward<Step>(step)(); });
  return fallback;
}

}  // namespace zelta
