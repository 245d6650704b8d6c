// Runs the steps of a build under the one build error report: a failing step is reported and,
// once the report is closed, run again; the steps before it are not repeated. A step that fails
// kMaxBuildStepFailures times in a row, a failure that a retry cannot mend, or a report that
// nobody can answer ends the build with the failure.
#pragma once

#include <functional>
#include <optional>

#include "limits/limits.h"
#include "platform/error_numbers.h"
#include "platform/retry_step.h"

namespace zelta {

// Invalid argument (no MAIN, a character that code page 1251 lacks, a stub that cannot carry a
// program) and overflow (too many functions, too long a text) come from the Builder's own checks
// of what it has read, and a retry would find the same again. Every other failure concerns a
// file that the user can free, create or replace while the report is shown.
inline bool RetryCanMend(const NumberedError& failure) {
  return failure.number() != kInvalidArgument && failure.number() != kOverflow;
}

class StepRunner {
 public:
  // Shows the report of a failure; false when nobody can answer it.
  using Report = std::function<bool(const NumberedError&)>;

  explicit StepRunner(Report report) : report_(std::move(report)) {}

  // Throws the failure that ended the build.
  template <typename Step>
  void Run(Step&& step) {
    const auto answer = [this](const NumberedError& failure) { return report_(failure) && RetryCanMend(failure); };
    if (const std::optional<NumberedError> failure = RetryStep(step, answer, kMaxBuildStepFailures)) throw *failure;
  }

 private:
  Report report_;
};

}  // namespace zelta
