// Conditions of IF: cutting, operators, whole-number comparisons and LIKE patterns.
#include <gtest/gtest.h>

#include "interpreter/core/condition.h"
#include "interpreter/core/like_pattern.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter_fixture.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// One way of cutting an IF condition: the expected left operand, operator and right operand, and
// whether the malformed-comparison message is expected.
struct ParseCase {
  std::string condition;
  std::string left, op, right;
  bool reported;
};

class ParseConditionTest : public test::InterpreterTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseConditionTest, Cuts) {
  const ParseCase& c = GetParam();
  const ConditionRecord parsed = ParseCondition(interpreter, c.condition);
  EXPECT_EQ(parsed.left, c.left);
  EXPECT_EQ(parsed.op, c.op);
  EXPECT_EQ(parsed.right, c.right);
  EXPECT_EQ(Errors().size(), c.reported ? 1u : 0u);
  if (c.reported) {
    EXPECT_EQ(Errors()[0], "Неверная форма оператора сравнения!");
  }
}

// A lone operand is compared "<> 0". The parts are cut at blanks rather than at quotes, so "\"a
// b\" = X" splits inside the quoted text. "X =5" and "X=\"a b\"" are still cut but reported, and
// "A B" keeps everything as the left operand with no operator.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseConditionTest,
    ::testing::Values(ParseCase{"X", "X", "<>", "0", false}, ParseCase{"X = 5", "X", "=", "5", false},
                      ParseCase{"X=5", "X", "=", "5", false}, ParseCase{"X<>5", "X", "<>", "5", false},
                      ParseCase{"X=<5", "X", "=<", "5", false}, ParseCase{"X == 5", "X", "==", "5", false},
                      ParseCase{"X =5", "X", "=", "5", true}, ParseCase{"X=\"a b\"", "X", "=", "\"a b\"", true},
                      ParseCase{"\"a b\" = X", "\"a", "b\"", "= X", false},
                      ParseCase{"X BEGINS \"a b\"", "X", "BEGINS", "\"a b\"", false},
                      ParseCase{"A B", "A B", "", "", true}));

struct ConditionCase {
  std::string x;
  std::string condition;
  // 1 means the condition holds, 0 that it does not, and 2 that evaluating it failed.
  uint8_t holds;
};

class EvaluateConditionTest : public test::InterpreterTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(EvaluateConditionTest, Holds) {
  const ConditionCase& c = GetParam();
  Execute("PUBLIC X, \"" + c.x + "\"");
  // Starting at 2 lets a failure caught by Attempt show up as 2, since the assignment is then
  // never reached.
  uint8_t holds = 2;
  Attempt([&] { holds = EvaluateCondition(interpreter, c.condition); });
  EXPECT_EQ(holds, c.holds) << "X=" << c.x << ": " << c.condition;
}

// Whole-number comparison makes 9,6 fail "< 10" while 9,4 passes, and empty text counts as 0. With
// BEGINS and ENDS the left operand is looked for in the right one. A leading ~ ignores case, and
// an unknown operator or "==" gives false.
INSTANTIATE_TEST_SUITE_P(
    Operators, EvaluateConditionTest,
    ::testing::Values(ConditionCase{"0", "X", 0}, ConditionCase{"1", "X", 1}, ConditionCase{"abc", "X", 1},
                      ConditionCase{"", "X", 1}, ConditionCase{"5", "X == 5", 0}, ConditionCase{"05", "X = 5", 1},
                      ConditionCase{"05", "X = \"05\"", 0}, ConditionCase{"9,6", "X < 10", 0},
                      ConditionCase{"9,4", "X < 10", 1}, ConditionCase{"2,5", "X <= 2", 1},
                      ConditionCase{"", "X >= 0", 1}, ConditionCase{"7", "X => 7", 1},
                      ConditionCase{"abc", "X > 1", 2},  // fails: the IF counts as false
                      ConditionCase{"abcdef", "\"abc\" BEGINS X", 1}, ConditionCase{"abcdef", "X BEGINS \"abc\"", 0},
                      ConditionCase{"abcdef", "\"def\" ENDS X", 1}, ConditionCase{"abcdef", "X CONSISTS \"cd\"", 1},
                      ConditionCase{"abcdef", "X LIKE \"abc*\"", 1}, ConditionCase{"abcdef", "X LIKE \"ABC*\"", 0},
                      ConditionCase{"abcdef", "X ~LIKE \"ABC*\"", 1}, ConditionCase{"Abc", "X ~ \"aBC\"", 1},
                      ConditionCase{"Abc", "X = \"aBC\"", 0}, ConditionCase{"Abc", "\"AB\" ~BEGINS X", 1},
                      ConditionCase{"Abc", "\"BC\" ~ENDS X", 1}, ConditionCase{"Abc", "X ~CONSISTS \"B\"", 1},
                      ConditionCase{"Abc", "X CONSISTS \"B\"", 0}, ConditionCase{"q", "\"\" BEGINS X", 1},
                      ConditionCase{"q", "\"\" ENDS X", 1}, ConditionCase{"q", "X like \"?\"", 1},
                      ConditionCase{"q", "X NOPE \"q\"", 0}, ConditionCase{"q", "X <> \"q\"", 0}));

TEST(LikePattern, MatchesWholeTexts) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"abc1", "[!0-9]*", true}, {"1abc", "[!0-9]*", false}, {"42", "##", true}, {"4", "##", false},
      {"423", "##", false},      {"*", "[*]", true},          {"a", "[*]", false}, {"]", "]", true},
      {"-", "[a-]", true},        {"-", "[-z]", true},         {"b", "[a-c]", true}, {"d", "[a-c]", false},
      {"", "*", true},           {"ab", "a*b*", true},        {"ab", "a?", true},   {"a", "a?", false},
      {"x", "[", false},         {"a[b", "a[[]b", true},      {"aXbXc", "*X*X*", true}};
  // * matches any run, ? one character and # one digit, [..] is a class with ! for negation and
  // ranges; the whole text must match, so "423" fails "##", and a lone "[" matches nothing.
  for (const auto& [text, pattern, matches] : cases)
    EXPECT_EQ(MatchesLikePattern(text, pattern), matches) << text << " LIKE " << pattern;
}

TEST(LikePattern, CyrillicRangesCompareByCode) {
  EXPECT_TRUE(MatchesLikePattern(Utf8ToCp1251("б"), Utf8ToCp1251("[а-я]")));
  // Ranges compare code page 1251 byte codes, so lowercase б lies within а-я while uppercase Б
  // does not.
  EXPECT_FALSE(MatchesLikePattern(Utf8ToCp1251("Б"), Utf8ToCp1251("[а-я]")));
}

}  // namespace
}  // namespace zelta
