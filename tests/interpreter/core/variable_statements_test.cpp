// VAR, PUBLIC, SET, INC and DEC, with their messages.
#include <gtest/gtest.h>

#include "interpreter_fixture.h"

namespace zelta {
namespace {

using VariableStatementTest = test::InterpreterTest;

// "PUBLIC  " holds only blanks and is reported as empty, like VAR. INC and DEC each add two
// messages, a usage message and then a missing variable, so five statements give seven messages.
TEST_F(VariableStatementTest, EmptyArgumentsAreReported) {
  Execute("VAR");
  Execute("PUBLIC  ");
  Execute("SET");
  Execute("INC");
  Execute("DEC");
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "VAR: необходимы параметры <Переменная>.", "VAR: необходимы параметры <Переменная>.",
                          "SET: необходимы параметры <Переменная>, <Значение>.",
                          "VAR: необходимы параметры <Переменная>, [<Увеличение>].", "INC: переменная не найдена.",
                          "VAR: необходимы параметры <Переменная>, [<Уменьшение>].", "INC: переменная не найдена."}));
}

// L is declared only as a local, and INC reports it as not found. S is public but holds no number,
// so it is refused and keeps "abc".
TEST_F(VariableStatementTest, IncAndDecChangeOnlyPublicNumbers) {
  Execute("VAR L, 5");
  Execute("INC L");
  Execute("PUBLIC X, 5");
  Execute("PUBLIC S, abc");
  Execute("INC S");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"INC: переменная не найдена.",
                                                "INC: необходима переменная с числовым значением."}));
  EXPECT_EQ(PublicValue("S"), "abc");
  // The failure raises the message count to three and leaves X at 5.
  Execute("INC X ,2");  // "X " is no variable
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(PublicValue("X"), "5");
}

struct StepCase {
  std::string statement;
  std::string after;
};

class IncStepTest : public test::InterpreterTest, public ::testing::WithParamInterface<StepCase> {};

// X starts at 7. "INC X, -3" and "INC X, \"2,5\"" step by one to 8. "INC X, 2,5" steps by 2 to 9.
// "INC X, Y" steps by one, not by Y's 3. "DEC X, 10" gives -3.
TEST_P(IncStepTest, StepsByALiteralWholeNumberOfAtLeastOne) {
  Execute("PUBLIC X, 7");
  Execute("PUBLIC Y, 3");
  Execute(GetParam().statement);
  EXPECT_EQ(PublicValue("X"), GetParam().after) << GetParam().statement;
}

INSTANTIATE_TEST_SUITE_P(Steps, IncStepTest,
                         ::testing::Values(StepCase{"INC X", "8"}, StepCase{"INC x, 2", "9"}, StepCase{"INC X, -3", "8"},
                                           StepCase{"INC X, \"2,5\"", "8"}, StepCase{"INC X, 2,5", "9"},
                                           StepCase{"INC X, Y", "8"}, StepCase{"DEC X, 10", "-3"},
                                           StepCase{"DEC X", "6"}));

// The fixture's comma setting is kept in the result: "2,5" plus one is written "3,5", not "3.5".
TEST_F(VariableStatementTest, IncKeepsTheFractionOfAValueInTheRegionalFormat) {
  Execute("PUBLIC X, \"2,5\"");
  Execute("INC X");
  EXPECT_EQ(PublicValue("X"), "3,5");
}

// Unlike INC, SET does not fail on "X ". It declares a local X holding 5, and the public X keeps
// 1.
TEST_F(VariableStatementTest, SetWithABlankBeforeTheCommaDeclaresALocal) {
  Execute("PUBLIC X, 1");
  Execute("SET X ,5");
  EXPECT_EQ(PublicValue("X"), "1");
  ASSERT_EQ(interpreter.store.TopFrame().size(), 1u);
  EXPECT_EQ(interpreter.store.TopFrame()[0].name, "X");
  EXPECT_EQ(interpreter.store.TopFrame()[0].value(), "5");
}

// A's "2 * 3" is evaluated to 6, and B without a value holds "". P goes to the publics and keeps
// its quoted comma, so the frame holds only A and B. No statement leaves a result.
TEST_F(VariableStatementTest, DeclarationsEvaluateTheirValueAndMayOmitIt) {
  Execute("VAR A, 2 * 3");
  Execute("VAR B");
  Execute("PUBLIC P, \"x, y\"");
  const VariableList& frame = interpreter.store.TopFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].value(), "6");
  EXPECT_EQ(frame[1].value(), "");
  EXPECT_EQ(PublicValue("P"), "x, y");
  EXPECT_EQ(Result(), "");
}

}  // namespace
}  // namespace zelta
