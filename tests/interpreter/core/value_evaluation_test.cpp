// Values: pieces, literals, named constants, variable substitution, arithmetic and the length limit.
#include <gtest/gtest.h>

#include <cctype>

#include "interpreter/core/value_evaluation.h"
#include "interpreter_fixture.h"
#include "platform/error_numbers.h"

namespace zelta {
namespace {

struct ValueCase {
  std::string text;
  std::string value;
};

class ValueTest : public test::InterpreterTest, public ::testing::WithParamInterface<ValueCase> {
 protected:
  ValueTest() {
    Execute("VAR X, 5");
    Execute("VAR S, \"bcd\"");
    Execute("VAR A, 5");
  }
};

TEST_P(ValueTest, Evaluates) { EXPECT_EQ(Value(GetParam().text), GetParam().value) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    CommaLocale, ValueTest,
    ::testing::Values(ValueCase{R"("a" & "b")", "ab"}, ValueCase{R"("a & b")", "a & b"}, ValueCase{R"("")", ""},
                      ValueCase{R"(")", ""}, ValueCase{R"("say "hi"")", R"(say "hi")"}, ValueCase{"X * 2", "10"},
                      ValueCase{R"("X=" & X)", "X=5"}, ValueCase{R"(X & "a & b")", "5a & b"},
                      ValueCase{"S * 2", "bcd * 2"}, ValueCase{"1 + 2", "3"}, ValueCase{"05", "5"},
                      ValueCase{"hello", "hello"}, ValueCase{"1.5 + 1", "2,5"}, ValueCase{R"("a" + "b")", R"(a" + "b)"},
                      ValueCase{"CAT", "C5T"}, ValueCase{"crlf", "\r\n"}, ValueCase{"DLGCANCEL", std::string(1, '\0')},
                      ValueCase{"tab & x & TAB", "\t5\t"}, ValueCase{"  ", ""}, ValueCase{"", ""},
                      ValueCase{"1.5", "1,5"}, ValueCase{"0,5 * 3", "1,5"}));

TEST_F(ValueTest, TheFiftyFirstPieceIsDropped) {
  std::string text;
  for (int i = 0; i < 51; ++i) text += std::string(i ? "&" : "") + "\"" + static_cast<char>('A' + i % 26) + "\"";
  const std::string value = Value(text);
  EXPECT_EQ(value.size(), 50u);
  EXPECT_EQ(value.back(), 'X');  // piece 50 is "X"; piece 51 ("Y") is gone
}

struct LengthCase {
  std::string text;
  bool fits;  // within a limit of 20 characters, "W" holding 10
};

class ValueLengthTest : public test::InterpreterTest, public ::testing::WithParamInterface<LengthCase> {};

// Joined pieces, a name put in twice within one piece, and values that name later variables all
// grow a value; none may pass the limit.
TEST_P(ValueLengthTest, AValueBeyondTheLimitFailsWithOverflow) {
  interpreter.valueLengthLimit = 20;
  Execute("PUBLIC Y, \"WWW\"");  // W, named in Y's value, comes later and is put in there too
  Execute("PUBLIC W, \"wwwwwwwwww\"");
  if (GetParam().fits) {
    EXPECT_LE(EvaluateValue(interpreter, GetParam().text).size(), 20u) << GetParam().text;
    return;
  }
  try {
    EvaluateValue(interpreter, GetParam().text);
    ADD_FAILURE() << GetParam().text << " made a value beyond the limit";
  } catch (const NumberedError& error) {
    EXPECT_EQ(error.number(), kOverflow) << GetParam().text;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueLengthTest,
                         ::testing::Values(LengthCase{"W & W", true}, LengthCase{"W & W & \"x\"", false},
                                           LengthCase{"W W", false}, LengthCase{"Y", false},
                                           LengthCase{"\"12345678901234567890\"", true},
                                           LengthCase{"\"12345678901234567890\" & 1", false}));

TEST_F(ValueTest, AStatementWhoseValueWouldPassTheLimitIsLeftOutAndTheProgramGoesOn) {
  interpreter.valueLengthLimit = 1000;
  RunMain({"PUBLIC S, \"a\"", "PUBLIC N, 0", "FOR I = 1 TO 40", "SET S, S & S", "NEXT I", "LEN S", "MOVX M", "SET N, M",
           "PUBLIC DONE, 1"});
  EXPECT_EQ(PublicValue("N"), "512");
  EXPECT_EQ(PublicValue("DONE"), "1");
}

TEST_F(ValueTest, PublicVariablesAreSubstitutedFirstSoTheirValuesCanNameLocals) {
  Execute("PUBLIC P, B");
  Execute("VAR B, 7");
  Execute("PUBLIC X, 1");
  EXPECT_EQ(Value("P"), "7");
  EXPECT_EQ(Value("X"), "1");  // the public X wins over the local X
}

TEST_F(ValueTest, ValuesPutInAreSearchedByEveryLaterName) {
  Execute("PUBLIC Q, \"k\"");  // a small letter: names are still found in it
  Execute("PUBLIC K, 4");
  Execute("PUBLIC W, 2");
  // Q's own value is no number, so the piece stays text once Q is replaced.
  EXPECT_EQ(Value("q * 3"), "4 * 3");
  EXPECT_EQ(Value("w * q"), "2 * 4");
  EXPECT_EQ(Value("w * k"), "8");
  Execute("SET K, 6");
  EXPECT_EQ(Value("q * 3"), "6 * 3");  // the same text, a changed value
  EXPECT_EQ(Value("w * k"), "12");
}

TEST_F(ValueTest, ANameFormedAcrossAnInsertedValueIsFound) {
  Execute("PUBLIC Z1, \"m\"");
  Execute("PUBLIC Z2, 3");
  Execute("PUBLIC MN, 9");
  Execute("PUBLIC NM, 8");
  EXPECT_EQ(Value("z1n"), "9");  // "m" + "n" makes MN
  EXPECT_EQ(Value("nz1"), "8");  // "n" + "m" makes NM
  EXPECT_EQ(Value("z1z2"), "m3");
}

TEST_F(ValueTest, StringModeTurnsArithmeticOff) {
  Execute("STRON");
  EXPECT_EQ(Value("1 + 2"), "1 + 2");
  Execute("STROFF");
  EXPECT_EQ(Value("1 + 2"), "3");
}

using NamedConstantTest = test::InterpreterTest;

TEST_F(NamedConstantTest, NamedConstantsAreReplacedInsideWordsBeforeVariables) {
  Execute("VAR SCREEN, 1");
  EXPECT_EQ(Value("SCREEN"), "S\rEEN");
  interpreter.appPath = "/opt/app/";
  EXPECT_EQ(Value("apppath & \"x\""), "/opt/app/x");
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(Value("NOW")[0])));
}

class PointValueTest : public test::InterpreterTest {
 protected:
  PointValueTest() : InterpreterTest(test::PointSettings()) {}
};

TEST_F(PointValueTest, PointLocaleComputesWithPoints) {
  EXPECT_EQ(Value("1.5 + 1"), "2.5");
  EXPECT_EQ(Value("10 / 4"), "2.5");
}

}  // namespace
}  // namespace zelta
