// Runs the steps of a build under the one build error report: a failing step is reported and,
// once the report is closed, run again; the steps before it are not repeated. A step that fails
// three times in a row, or whose report nobody can answer, ends the build with its failure.
#pragma once

#include <functional>

#include "platform/error_numbers.h"

namespace zelta {

class StepRunner {
 public:
  // Shows the report of a failure; false when nobody can answer it.
  using Report = std::function<bool(const NumberedError&)>;

  static constexpr int kMaxFailures = 3;

  explicit StepRunner(Report report) : report_(std::move(report)) {}

  template <typename Step>
  void Run(Step&& step) {
    for (int failures = 1;; ++failures) {
      try {
        step();
        return;
      } catch (const NumberedError& error) {
        const bool answered = report_(error);
        if (!answered || failures >= kMaxFailures) throw;
      }
    }
  }

 private:
  Report report_;
};

}  // namespace zelta
