/*
 * Drives RetryStep with a step that throws a NumberedError numbered by the attempt for its first
 * `failures` attempts. The answer callback takes its replies from a list. Each case checks how
 * many attempts ran, how often the answer was asked, and which failure came back, if any.
 */
#include "platform/retry_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace zelta {
namespace {

TEST(RetryStep, RunsAFailedStepAgainWhileTheAnswerAsksAndTheLimitAllows) {
  struct Case {
    const char* what;
    int failures;                // failures before the step succeeds
    std::vector<bool> answers;   // the answers in turn; true after the last
    std::optional<int> limit;
    int attempts;
    int asked;
    std::optional<int> endedBy;  // the attempt whose failure ended the retries
  };
  const Case cases[] = {
      {"succeeds at once", 0, {}, std::nullopt, 1, 0, std::nullopt},
      {"no limit: retried as long as answered", 5, {}, std::nullopt, 6, 5, std::nullopt},
      {"an answer of false ends it", 9, {true, false}, std::nullopt, 2, 2, 2},
      {"the limit ends it after its answer", 9, {}, 3, 3, 3, 3},
      {"success on the last allowed attempt", 2, {}, 3, 3, 2, std::nullopt},
      {"false before the limit", 9, {false}, 3, 1, 1, 1},
  };
  for (const Case& c : cases) {
    int attempts = 0;
    int asked = 0;
    // The returned failure is the error of the attempt that ended the retries. With limit 3 and
    // endless failures, three attempts run, the answer is asked all three times, and failure
    // number 3 comes back.
    const std::optional<NumberedError> failure = RetryStep(
        [&] {
          ++attempts;
          if (attempts <= c.failures) throw NumberedError(attempts, {});
        },
        [&](const NumberedError&) {
          const bool again = asked < static_cast<int>(c.answers.size()) ? c.answers[asked] : true;
          ++asked;
          return again;
        },
        c.limit);
    EXPECT_EQ(attempts, c.attempts) << c.what;
    EXPECT_EQ(asked, c.asked) << c.what;
    ASSERT_EQ(failure.has_value(), c.endedBy.has_value()) << c.what;
    if (failure) {
      EXPECT_EQ(failure->number(), *c.endedBy) << c.what;
    }
  }
}

// A step throwing anything but a NumberedError propagates out of RetryStep, and the answer is
// never asked.
TEST(RetryStep, OtherExceptionsPassThroughWithoutAnAnswer) {
  int asked = 0;
  EXPECT_THROW(RetryStep([] { throw std::runtime_error("not numbered"); },
                         [&](const NumberedError&) { return ++asked > 0; }, std::nullopt),
               std::runtime_error);
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace zelta
