// One step that may fail with a NumberedError, run again after each failure for as long as the
// failure's answer asks for it: the Builder's build error report and the Interpreter's USE both
// retry their steps this way.
#pragma once

#include <optional>

#include "platform/error_numbers.h"

namespace zelta {

// Runs `step` until it succeeds. After each failure `answer(failure)` is called (it reports the
// failure, or repairs what it can); false ends the retries. With a `failureLimit`, that many
// failures in a row end them too, after their answer. Returns the failure that ended the
// retries; nothing when the step succeeded.
template <typename Step, typename Answer>
std::optional<NumberedError> RetryStep(Step&& step, Answer&& answer, std::optional<int> failureLimit) {
  for (int failures = 0;;) {
    try {
      step();
      return std::nullopt;
    } catch (const NumberedError& failure) {
      if (!answer(failure)) return failure;
      if (failureLimit && ++failures >= *failureLimit) return failure;
    }
  }
}

}  // namespace zelta
