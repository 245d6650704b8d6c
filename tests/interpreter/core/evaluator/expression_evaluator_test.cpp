/*
 * Tests CExpressionEvaluator, which turns infix text into a postfix string on SetExpression and
 * computes it on Evaluate, with Failed telling whether the last evaluation failed. The fixture's
 * two helpers split the cases by outcome: ValueOf expects success and prints the postfix when it
 * fails, and FailsOn needs both the failed flag and a zero result. The cases cover the postfix
 * layout, precedence and grouping, trigonometry in degrees, inputs that cannot be computed, the
 * limit on pending values and on nesting depth, repeated evaluation, and the regional decimal
 * separator.
 */
#include "interpreter/core/evaluator/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/regional_settings_fixtures.h"

namespace zelta {
namespace {

class ExpressionEvaluatorTest : public ::testing::Test {
 protected:
  // The value of an expression that must succeed.
  double ValueOf(std::string_view expression) {
    evaluator_.SetExpression(expression);
    const double value = evaluator_.Evaluate();
    EXPECT_FALSE(evaluator_.Failed()) << "«" << expression << "» postfix «" << evaluator_.Postfix() << "»";
    return value;
  }
  bool FailsOn(std::string_view expression) {
    evaluator_.SetExpression(expression);
    const double value = evaluator_.Evaluate();
    // A failed flag with a nonzero value does not count as failing, so a failure must also give
    // exactly 0.
    return evaluator_.Failed() && value == 0;
  }

  // point_ is declared before evaluator_ so that it is already built when evaluator_ is
  // constructed with it; members are initialised in declaration order.
  RegionalSettings point_ = test::PointSettings();
  CExpressionEvaluator evaluator_{point_};
};

// Nested groups: 1+(1+(...(1)...)) with the given number of opened groups.
std::string NestedSum(int groups) {
  std::string text;
  // For example, groups = 2 builds "1+(1+(1))", whose value is 3, and 200 groups hold 201 ones.
  for (int i = 0; i < groups; ++i) text += "1+(";
  text += "1";
  return text + std::string(groups, ')');
}

TEST_F(ExpressionEvaluatorTest, WritesPostfixWithOneBlankAfterEveryToken) {
  struct Case {
    std::string_view infix;
    std::string_view postfix;
  };
  // Each token is followed by one blank. "2^3^2" shows that ^ groups to the left, "  2 3  " stops
  // after the first operand, and an unclosed "(2+3" is closed at the end. A minus before a number
  // joins the number ("-3") and before a function it joins the name ("-sin"), but before a
  // parenthesis it becomes a multiplication by -1.
  const Case cases[] = {
      {"1+2*3", "1 2 3 * + "},
      {"2*-3", "2 -3 * "},
      {"sin 30", "30 sin "},
      {"2*(x1+Sin 3)", "2 x1 3 sin + * "},
      {"-SIN(30)", "30 -sin "},
      {"10-2-3", "10 2 - 3 - "},
      {"2^3^2", "2 3 ^ 2 ^ "},
      {"  2 3  ", "2 "},
      {"(2+3", "2 3 + "},
      {"-PI", "-pi "},
      {"abc+1", "abc 1 + "},
      {"-(2)", "2 -1 * "},
  };
  for (const Case& c : cases) {
    evaluator_.SetExpression(c.infix);
    // Expression() gives back the text exactly as it was set, blanks included.
    EXPECT_EQ(evaluator_.Expression(), c.infix);
    EXPECT_EQ(evaluator_.Postfix(), c.postfix) << "«" << c.infix << "»";
  }
}

TEST_F(ExpressionEvaluatorTest, ComputesWithPrecedenceLeftGroupingAndSigns) {
  struct Case {
    std::string_view infix;
    double expected;
  };
  // "2^3^2" is 64 because it is read as (2^3)^2, and "-2^2" is 4 because the sign belongs to the
  // number. A remainder takes the sign of its left side ("-7 % 3" is -1), and fractional operands
  // are not used as they stand: "7.5 % 2" gives 0 and "6.5 % 4" gives 2. "e" is the rounded
  // constant 2.718282, which is why "log e" equals std::log(2.718282).
  const Case cases[] = {
      {"2+3*4", 14},  {"2*3^2", 36},   {"2^3^2", 64},   {"8/2/2", 2},     {"10-2-3", 5},
      {"10 % 4", 2},  {"-7 % 3", -1},  {"7 % -3", 1},   {"7.5 % 2", 0},   {"6.5 % 4", 2},
      {"-(2*3)", -6}, {"-(1+2)", -3},  {"2--3", 5},     {"-2^2", 4},      {"+5", 5},
      {"-(2)^2", 4},  {"(2+3", 5},     {"2 3", 2},      {"2)", 2},        {"05", 5},
      {"1.5+1", 2.5}, {"1e3/4", 250},  {"((((7))))", 7}, {"2*(3+4)*5", 70}, {"1/4", 0.25},
      {"-pi", -3.14159265358979}, {"PI", 3.14159265358979}, {"e", 2.718282}, {"-e", -2.718282},
      {"exp 1", 2.718281828459045}, {"log e", std::log(2.718282)},
      // Parsing stops at the first token that cannot go on: the leading arithmetic counts.
      {"12/13/26 03:42:10", 12.0 / 13 / 26},
  };
  // EXPECT_EQ compares doubles exactly, so each expected value must match to the last bit.
  for (const Case& c : cases) EXPECT_EQ(ValueOf(c.infix), c.expected) << "«" << c.infix << "»";
}

TEST_F(ExpressionEvaluatorTest, TrigonometryWorksInDegreesInSinglePrecision) {
  struct Case {
    std::string_view infix;
    double expected;
  };
  // "sin 30*2" is 1 because the function takes 30 before the multiplication, and "sin -90" shows
  // that a function accepts a signed argument.
  const Case cases[] = {
      {"sin 30", 0.5}, {"SIN(30)+1", 1.5}, {"sin 30*2", 1}, {"-sin 30", -0.5},
      {"atn 45", 1},   {"tan 45", 1},      {"sin -90", -1}, {"cos 0", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueOf(c.infix), c.expected) << "«" << c.infix << "»";
  const double cosine = ValueOf("cos 60");
  // A double that equals its own float cast carries only single precision, so cos 60 is checked as
  // near 0.5 rather than equal to it.
  EXPECT_EQ(cosine, static_cast<float>(cosine)) << "rounded to single precision";
  EXPECT_NEAR(cosine, 0.5, 1e-7);
}

TEST_F(ExpressionEvaluatorTest, FailsOnWhatCannotBeComputed) {
  // These are syntax errors, unknown names, division and remainder by zero (including "5 % 0.4"),
  // domain errors such as "log 0" and "(-8)^(1/3)", and results beyond the double range such as
  // "10^400" and "1e400".
  const std::string_view cases[] = {
      "",      "+",       "2+",       "abc",     "2x",       "1/0",      "atn 0",    "log 0",
      "log -1", "(-8)^(1/3)", "10^400", "1e308*10", "0^-1",   "5 % 0",    "5 % 0.4",  "3e9 % 2",
      "2+)",   "()",      "sin",      "sin 4e38", "exp 1000", "1e400",   "1;5",      "x1",
      "-",     "*",       "^",        "+-",      "2**3",     "2*",       "(",        "1.2.3",
  };
  for (const std::string_view infix : cases) EXPECT_TRUE(FailsOn(infix)) << "«" << infix << "»";
}

TEST_F(ExpressionEvaluatorTest, HoldsAtMost201PendingValues) {
  // NestedSum(200) leaves 201 ones pending before any addition can run, which is the most
  // accepted; 201 groups need 202 and fail.
  EXPECT_EQ(ValueOf(NestedSum(200)), 201);
  EXPECT_TRUE(FailsOn(NestedSum(201)));
}

TEST_F(ExpressionEvaluatorTest, VeryDeepNestingFailsInsteadOfExhaustingTheStack) {
  // 100000 open parentheses, or 100000 "-sin" prefixes, must set the failed flag rather than
  // overflow the call stack, while 900 parentheses around one value still evaluate.
  EXPECT_TRUE(FailsOn(std::string(100000, '(') + "1"));
  std::string functions;
  for (int i = 0; i < 100000; ++i) functions += "-sin ";
  EXPECT_TRUE(FailsOn(functions + "1"));
  EXPECT_EQ(ValueOf(std::string(900, '(') + "1"), 1);
}

TEST_F(ExpressionEvaluatorTest, EachPieceIsIndependentOfTheOneBefore) {
  // A failure does not carry over into the next SetExpression.
  EXPECT_TRUE(FailsOn("abc"));
  EXPECT_EQ(ValueOf("2+2"), 4);
  EXPECT_TRUE(FailsOn("1/0"));
  EXPECT_EQ(ValueOf(NestedSum(200)), 201);
}

TEST_F(ExpressionEvaluatorTest, EvaluatesTheSameExpressionAgainAlike) {
  evaluator_.SetExpression("7 - 2 * 3");
  // Evaluate can run again on the same expression and gives the same value and the same failed
  // flag.
  EXPECT_EQ(evaluator_.Evaluate(), 1);
  EXPECT_EQ(evaluator_.Evaluate(), 1);
  EXPECT_FALSE(evaluator_.Failed());
  evaluator_.SetExpression("2 + x");
  EXPECT_EQ(evaluator_.Evaluate(), 0);
  EXPECT_TRUE(evaluator_.Failed());
  EXPECT_EQ(evaluator_.Evaluate(), 0);
  EXPECT_TRUE(evaluator_.Failed());
}

TEST_F(ExpressionEvaluatorTest, EvaluatorsKeepTheirOwnFailure) {
  // Two evaluators that share one RegionalSettings still keep separate failed flags.
  CExpressionEvaluator other(point_);
  evaluator_.SetExpression("abc");
  evaluator_.Evaluate();
  other.SetExpression("1");
  other.Evaluate();
  EXPECT_TRUE(evaluator_.Failed());
  EXPECT_FALSE(other.Failed());
}

TEST(ExpressionEvaluatorRegional, ReadsNumbersWithTheRegionalSeparator) {
  const RegionalSettings comma = test::CommaSettings();
  CExpressionEvaluator evaluator(comma);
  // With comma settings, "1,5" reads as 1.5, and a point no longer separates decimals, so "1.5 +
  // 1" fails.
  evaluator.SetExpression("1,5 + 1");
  EXPECT_EQ(evaluator.Evaluate(), 2.5);
  EXPECT_FALSE(evaluator.Failed());
  evaluator.SetExpression("1.5 + 1");
  EXPECT_EQ(evaluator.Evaluate(), 0);
  EXPECT_TRUE(evaluator.Failed());
}

}  // namespace
}  // namespace zelta
