// The Interpreter's caches never change a result: each case runs the same statements and value
// evaluations with the caches on and off, and both must give the same values, the same variables
// and the same failures. The values change between evaluations of the same text so that what was
// worked out for the first one is reused, or must be refused, for the next.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_dispatch.h"
#include "interpreter/core/value_evaluation.h"
#include "recording_host.h"
#include "support/regional_settings_fixtures.h"

namespace zelta {
namespace {

// One Interpreter running statements in a call of its own; "? text" evaluates a value.
class TwinRun {
 public:
  // The constructor sets the cache switch and the length limit before any step runs, so the two
  // runs of a case differ only in that switch. It then opens a frame, which VAR fills and which
  // Transcript lists as the locals.
  TwinRun(bool caches, const RegionalSettings& settings, size_t lengthLimit)
      : console_(in_, out_, false), interpreter_(settings, host_, console_) {
    interpreter_.caches = caches;
    interpreter_.valueLengthLimit = lengthLimit;
    interpreter_.store.OpenFrame();
  }

  // What each step gave, and the variables at the end.
  std::string Transcript(const std::vector<std::string>& steps) {
    std::string transcript;
    for (const std::string& step : steps) {
      // A step counts as an evaluation only when it begins with "? ". For "? A * 2", substr(2)
      // passes "A * 2" to EvaluateValue. Every other step runs as a statement.
      if (step.rfind("? ", 0) == 0) {
        // When the evaluation fails, the assignment inside the lambda never runs, so the line
        // keeps this placeholder. A run that fails at a step must then fail at that same step in
        // the other run too.
        std::string value = "<overflow>";
        Attempt([&] { value = EvaluateValue(interpreter_, step.substr(2)); });
        transcript += step + " => [" + value + "]\n";
      } else {
        // A statement writes nothing to the transcript itself. Its effect shows only in the
        // variables listed at the end and in the box count.
        Attempt([&] { ExecuteStatement(interpreter_, step); });
      }
    }
    // Publics are listed first and then the top frame, each in table order. A record in another
    // order, or a name held twice, therefore changes the transcript as much as a changed value
    // does.
    for (const VariableRecord& variable : interpreter_.store.publics())
      transcript += "public " + variable.name + "=[" + variable.value() + "]\n";
    for (const VariableRecord& variable : interpreter_.store.TopFrame())
      transcript += "local " + variable.name + "=[" + variable.value() + "]\n";
    // The number of boxes the host recorded is counted, so a step that makes a box in only one of
    // the runs makes the transcripts differ.
    return transcript + std::to_string(host_.boxes.size()) + " boxes\n";
  }

 private:
  // Members are constructed in declaration order. The Console is made from in_ and out_, and the
  // Interpreter from host_ and console_, so each must stay declared above the member made from it.
  // in_ holds nothing, so the console has no input to read.
  std::istringstream in_;
  std::ostringstream out_;
  test::RecordingHost host_;
  Console console_;
  Interpreter interpreter_;
};

// name becomes the test's name through the lambda at the end of the instantiation, so it must be
// unique and made only of letters, digits or underscores.
struct CacheCase {
  const char* name;
  std::vector<std::string> steps;
  // Most cases keep the ordinary limit. The cases that give 10 or 12 reach the limit with short
  // values.
  size_t lengthLimit = kMaxValueLength;
};

class ValueCachesTest : public ::testing::TestWithParam<CacheCase> {};

// Each pass of the loop builds two fresh TwinRuns for one regional setting, so nothing carries
// over between the cached run, the plain run or the two settings.
TEST_P(ValueCachesTest, GiveWhatTheOrdinaryWayGives) {
  for (const RegionalSettings& settings : {test::CommaSettings(), test::PointSettings()}) {
    const std::string cached = TwinRun(true, settings, GetParam().lengthLimit).Transcript(GetParam().steps);
    const std::string plain = TwinRun(false, settings, GetParam().lengthLimit).Transcript(GetParam().steps);
    // The whole transcripts are compared: step values, failures, variables and box count together.
    EXPECT_EQ(cached, plain);
  }
}

// Worked limits: in AppendPastTheLengthLimit "abcdef" grows to 9 characters and then to 10,
// exactly the limit of 10. In WholeNumberUnderAShortLengthLimit 123456789 * 1000 gives 12 digits,
// which fits 12, and a further * 1000 gives 15, which does not. In
// LongNamesShortValuesNearTheLimit the text "LONGNAMELONGNAME" is 16 characters against a limit of
// 12, while the value put in is 1 and later 6 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueCachesTest,
    ::testing::Values(
        CacheCase{"ValueBecomesALaterName", {"PUBLIC A, 1", "PUBLIC B, 5", "? A * 2", "SET A, \"B\"", "? A * 2"}},
        CacheCase{"ValueHoldsALaterNameInside", {"PUBLIC A, 1", "PUBLIC BC, 7", "? A", "SET A, \"xbcx\"", "? A"}},
        CacheCase{"ValueFinishesANameBegunToItsLeft",
                  {"PUBLIC A, 1", "PUBLIC XY, 7", "? XA", "SET A, \"Yz\"", "? XA", "SET A, \"z\"", "? XA"}},
        CacheCase{"ValueFinishesANameBegunInAnEarlierValue",
                  {"PUBLIC A, 1", "PUBLIC B, 2", "PUBLIC QR, 9", "? AB", "SET A, \"q\"", "SET B, \"r\"", "? AB"}},
        CacheCase{"EmptyValueJoinsItsNeighbours", {"PUBLIC A, 1", "PUBLIC BC, 3", "? BAC", "SET A, \"\"", "? BAC"}},
        CacheCase{"NameInsideAnotherName", {"PUBLIC A, 1", "PUBLIC AB, 2", "? AB + A", "SET A, \"A\"", "? AB + A"}},
        CacheCase{"ConstantInsideAName", {"PUBLIC XCRY, 5", "PUBLIC TABLE, 2", "? XCRY & TABLE", "? XCRY & TABLE"}},
        CacheCase{"NameDeclaredBetweenEvaluations", {"? Q + 1", "VAR Q, 2", "? Q + 1", "PUBLIC Q, 40", "? Q + 1"}},
        CacheCase{"LocalShadowsAPublic", {"PUBLIC N, 1", "? N + 1", "VAR N, 10", "? N + 1", "SET N, 3", "? N + 1"}},
        CacheCase{"ValueEqualToTheNameAsWritten", {"PUBLIC E, 1", "? e", "SET E, \"e\"", "? e", "? E"}},
        CacheCase{"ValueStopsBeingANumber", {"PUBLIC A, 2", "? A * 3", "SET A, \"two\"", "? A * 3", "SET A, 1.5", "? A * 3"}},
        CacheCase{"StringMode", {"PUBLIC A, 2", "? A + 1", "STRON", "? A + 1", "STROFF", "? A + 1"}},
        CacheCase{"SmallLettersInValuesAndNames",
                  {"PUBLIC abc, x", "PUBLIC X, 4", "? abc & ABC", "SET abc, \"y\"", "? aBc & X"}},
        CacheCase{"AppendsInPlace",
                  {"PUBLIC T, \"ab\"", "PUBLIC I, 1", "SET T, T & \"cd\"", "SET T, T & T", "SET T, T & \"-\" & I",
                   "SET T, T & \"i\"", "SET T, T & \"x\"", "? T"}},
        CacheCase{"AppendToANumberIsComputedFirst",
                  {"PUBLIC T, 1.50", "SET T, T & \"0\"", "SET T, T & 1", "STRON", "SET T, T & 1.50"}},
        CacheCase{"AppendToALocalThatShadowsAPublic",
                  {"PUBLIC T, \"p\"", "VAR T, \"l\"", "SET T, T & \"x\"", "SET t, t & \"y\""}},
        CacheCase{"AppendOfAnEmptyValue", {"PUBLIC T, \"\"", "SET T, T & \"a\"", "SET T, T & \"b\""}},
        CacheCase{"AppendWhoseTextWouldBeCaughtByALaterName",
                  {"PUBLIC T, \"a\"", "PUBLIC AB, \"!\"", "SET T, T & \"b\"", "SET T, T & \"c\""}},
        CacheCase{"AppendPastTheLengthLimit", {"PUBLIC T, \"abcdef\"", "SET T, T & \"ghi\"", "SET T, T & \"j\""}, 10},
        CacheCase{"ComputedFromTheValuesNumbers",
                  {"PUBLIC A, 6", "PUBLIC B, 3", "? A + B * 2", "? -(A - B) ^ 2", "? sin A + cos(B)", "? pi * A",
                   "SET B, 0", "? A / B", "? A % B", "SET A, 1.5", "? A * 2", "SET A, \"1,5\"", "? A * 2",
                   "SET A, -4", "? A * 2", "? -A", "? 2-A", "SET A, 12345678901234567", "? A + 1",
                   "SET A, \"1.2.3\"", "? A + 1", "SET A, \"\"", "? A + 1", "SET A, 7", "? 2A + 1", "? A.5 + 1",
                   "? (A + B", "? A +", "? A + 1e3", "? A+B+A+B", "? -A + 1", "? 3 ^ A", "? A - -B", "? -A",
                   "? A + Q"}},
        CacheCase{"WholeNumbersKeptAsNumbers",
                  {"PUBLIC A, 5", "SET A, A + 1", "SET A, A * 2", "? A & \"x\"", "INC A", "DEC A, 20", "? A * 2",
                   "? -A", "SET B, A", "? B - A", "SET A, 0 + 0", "? A + 1", "SET A, 999999999999999 + 1", "? A",
                   "SET A, 99999999999999 + 1", "? A / 3", "SET A, 7 / 2", "? A * 2", "STRON", "SET A, A + 1",
                   "? A + 1", "STROFF", "SET A, 4", "? A = 4", "? A", "SET A, A & 2", "? A + 1", "SET A, -1 * 0", "? A", "? 1 / A", "? A & A"}},
        CacheCase{"WholeNumberFinishesANameBegunToItsLeft",
                  {"PUBLIC A, 2", "PUBLIC B1, 9", "PUBLIC C, 3", "? BA", "SET A, A - 1", "? BA", "SET C, C - 1",
                   "? C1 + C"}},
        CacheCase{"WholeNumberUnderAShortLengthLimit",
                  {"PUBLIC A, 1", "SET A, 123456789 * 1000", "? A", "SET A, A * 1000", "? A"},
                  12},
        CacheCase{"LongNamesShortValuesNearTheLimit",
                  {"PUBLIC LONGNAME, 1", "? LONGNAME & LONGNAME", "? LONGNAMELONGNAME", "SET LONGNAME, 123456",
                   "? LONGNAMELONGNAME"},
                  12}),
    [](const ::testing::TestParamInfo<CacheCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zelta
