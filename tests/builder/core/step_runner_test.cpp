#include "builder/core/step_runner.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

struct Outcome {
  int attempts = 0;
  int reports = 0;
  bool ended = false;
};

// A step that fails `failures` times with `number`, then succeeds.
Outcome RunStep(int failures, bool answered, int number = kFileNotFound) {
  Outcome outcome;
  StepRunner steps([&](const NumberedError&) {
    ++outcome.reports;
    return answered;
  });
  try {
    steps.Run([&] {
      if (outcome.attempts++ < failures) throw NumberedError(number, "x");
    });
  } catch (const NumberedError& error) {
    EXPECT_EQ(error.number(), number);
    outcome.ended = true;
  }
  return outcome;
}

TEST(StepRunner, RetriesAFailedStepAfterEachReportUpToThreeFailures) {
  struct Case { int failures; bool answered; int attempts, reports; bool ended; };
  const Case cases[] = {
      {0, true, 1, 0, false},
      {1, true, 2, 1, false},
      {2, true, 3, 2, false},
      {3, true, 3, 3, true},   // the third failure in a row ends the build
      {9, true, 3, 3, true},
      {1, false, 1, 1, true},  // nobody can answer: ends at once
  };
  for (const auto& c : cases) {
    const Outcome o = RunStep(c.failures, c.answered);
    EXPECT_EQ(o.attempts, c.attempts) << c.failures;
    EXPECT_EQ(o.reports, c.reports) << c.failures;
    EXPECT_EQ(o.ended, c.ended) << c.failures;
  }
}

TEST(StepRunner, FailuresThatARetryCannotMendAreReportedOnceAndEndTheBuild) {
  struct Case { int number; int attempts, reports; bool ended; };
  const Case cases[] = {
      {kInvalidArgument, 1, 1, true},
      {kOverflow, 1, 1, true},
      {kDiskFull, 2, 1, false},         // space can be freed
      {kPermissionDenied, 2, 1, false},  // a file can be unlocked
      {kPathFileAccessError, 2, 1, false},
  };
  for (const auto& c : cases) {
    const Outcome o = RunStep(1, true, c.number);
    EXPECT_EQ(o.attempts, c.attempts) << c.number;
    EXPECT_EQ(o.reports, c.reports) << c.number;
    EXPECT_EQ(o.ended, c.ended) << c.number;
  }
}

}  // namespace
}  // namespace zelta
