// Runs the steps of a build under the one build error report: a failing step is reported and,
// once the report is closed, run again; the steps before it are not repeated. A step that fails
// kMaxBuildStepFailures times in a row, or whose report nobody can answer, ends the build with its
// failure.
#pragma once

#include <functional>
#include <optional>

#include "limits/limits.h"
#include "platform/error_numbers.h"
#include "platform/retry_step.h"

namespace zelta {

class StepRunner {
 public:
  // Shows the report of a failure; false when nobody can answer it.
  using Report = std::function<bool(const NumberedError&)>;

  explicit StepRunner(Report report) : report_(std::move(report)) {}

  // Throws the failure that ended the build.
  template <typename Step>
  void Run(Step&& step) {
    if (const std::optional<NumberedError> failure = RetryStep(step, report_, kMaxBuildStepFailures)) throw *failure;
  }

 private:
  Report report_;
};

}  // namespace zelta
