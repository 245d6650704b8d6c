// Running functions: calls, RETURN and EXIT, IF nesting, FOR loops, recursion and the depth limit
// that calls and COM statements share.
#include <gtest/gtest.h>

#include "interpreter/core/engine.h"
#include "interpreter_fixture.h"

namespace zelta {
namespace {

using EngineTest = test::InterpreterTest;

std::string Function(std::string_view header, std::initializer_list<std::string_view> body) {
  std::string text = test::ProgramText({header});
  text += test::ProgramText(body);
  return text + test::ProgramText({"ENDFUNC"});
}

TEST_F(EngineTest, ReturnSetsTheValueButOnlyExitLeaves) {
  const std::string f = Function("FUNCTION F {}", {"RETURN 1", "MSG \"x\"", "RETURN 2"});
  const std::string g = Function("FUNCTION G {}", {"RETURN 1", "EXIT", "MSG \"x\""});
  const std::string h = Function("FUNCTION H {}", {"MSG \"x\"", "EXIT now"});
  RunMain({"F", "MOVX A", "G", "MOVX B", "H", "MOVX C", "PUBLIC R, A & B & \"[\" & C & \"]\""}, f + g + h);
  EXPECT_EQ(PublicValue("R"), "21[]");
  EXPECT_EQ(host.boxes.size(), 2u);
}

TEST_F(EngineTest, ArgumentsAreEvaluatedInTheCallersScopeAndMissingOnesAreEmpty) {
  const std::string f = Function("FUNCTION F {a, b}", {"RETURN A & \"|\" & B"});
  RunMain({"VAR X, 7", "F X * 2", "MOVX R1", "F 1, 2, 3", "MOVX R2", "PUBLIC OUT, R1 & \";\" & R2"}, f);
  EXPECT_EQ(PublicValue("OUT"), "14|;1|2");
}

// An argument that cannot be made leaves the parameter with the previous call's argument, a
// computed whole number as much as a text.
TEST_F(EngineTest, AnArgumentThatCannotBeMadeKeepsThePreviousCallsArgument) {
  interpreter.valueLengthLimit = 12;
  const std::string f = Function("FUNCTION F {n}", {"RETURN N & \"!\""});
  RunMain({"F 3 + 4", "MOVX R1", "F \"too long a text\"", "MOVX R2", "F \"ab\"", "MOVX R3",
           "F \"too long a text\"", "MOVX R4", "PUBLIC OUT, R1 & R2 & R3 & R4"},
          f);
  EXPECT_EQ(PublicValue("OUT"), "7!7!ab!ab!");
}

TEST_F(EngineTest, AStatementThatNamesNoFunctionIsItsOwnValue) {
  RunMain({"\"a\" & \"b\"", "MOVX X", "5 + 3", "MOVX Y", "PUBLIC OUT, X & Y"});
  EXPECT_EQ(PublicValue("OUT"), "ab8");
}

TEST_F(EngineTest, OnlyTheInnermostIfDecides) {
  RunMain({"PUBLIC OUT, \"\"", "IF 1 = 1", "IF 1 = 2", "SET OUT, OUT & \"a\"", "ENDIF", "SET OUT, OUT & \"b\"",
           "ENDIF", "IF 1 = 2", "SET OUT, OUT & \"c\"", "IF 2 = 2", "SET OUT, OUT & \"d\"", "ENDIF",
           "SET OUT, OUT & \"e\"", "ENDIF", "  if 1 = 2", "SET OUT, OUT & \"f\""});
  EXPECT_EQ(PublicValue("OUT"), "bdf");
}

TEST_F(EngineTest, EndIfWithoutIfIsReportedEachTimeAndTheLinesAfterItRun) {
  RunMain({"PUBLIC N, 0", "FOR I = 1 TO 2", "ENDIF", "INC N", "NEXT I"});
  EXPECT_EQ(Errors(), std::vector<std::string>(2, "EndIf: размер стека равен нулю."));
  EXPECT_EQ(PublicValue("N"), "2");
}

struct LoopCase {
  std::string header;
  std::string passes;
  std::string after;
};

class LoopTest : public test::InterpreterTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, RunsTheBodyAndLeavesTheVariableAfterTheEnd) {
  RunMain({"PUBLIC OUT, \"\"", "FOR " + GetParam().header, "SET OUT, OUT & I & \";\"", "NEXT I"});
  EXPECT_EQ(PublicValue("OUT"), GetParam().passes) << GetParam().header;
  EXPECT_EQ(PublicValue("I"), GetParam().after) << GetParam().header;
}

INSTANTIATE_TEST_SUITE_P(Headers, LoopTest,
                         ::testing::Values(LoopCase{"I = 1 TO 3", "1;2;3;", "4"}, LoopCase{"I = 5 TO 1", "5;", "6"},
                                           LoopCase{"I = 3 TO 1 STEP -1", "3;2;1;", "0"},
                                           LoopCase{"I = 1 TO 3 STEP 0", "1;2;3;", "4"},
                                           LoopCase{"I = 1 TO 7 STEP 3", "1;4;7;", "10"},
                                           LoopCase{"I=1 to 2", "1;2;", "3"}, LoopCase{"I = 1 TO 2 + 5", "1;", "6"},
                                           LoopCase{"I = 1,5 TO 3", "2;3;", "4"},
                                           // Bounds that are no numbers count as 0.
                                           LoopCase{"I = a TO b", "0;", "1"}, LoopCase{"I = 2 TO", "2;", "3"}));

TEST_F(EngineTest, AForWithoutEqualsSignRunsItsBodyOnceWithoutAMessage) {
  RunMain({"PUBLIC N, 0", "FOR 1 TO 3", "INC N", "NEXT I"});
  EXPECT_EQ(PublicValue("N"), "1");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(EngineTest, ALocalLoopVariableStaysLocalAndAPublicOneOutlivesTheCall) {
  const std::string f = Function("FUNCTION F {}", {"VAR J, 0", "FOR J = 1 TO 2", "NEXT J", "FOR K = 1 TO 2", "NEXT K"});
  RunMain({"F"}, f);
  EXPECT_EQ(PublicValue("J"), "<none>");
  EXPECT_EQ(PublicValue("K"), "3");
}

TEST_F(EngineTest, NextEndsTheLoopWhenTheVariableNoLongerHoldsANumber) {
  RunMain({"PUBLIC N, 0", "FOR I = 1 TO 5", "INC N", "SET I, \"x\"", "NEXT I", "NEXT NOSUCH"});
  EXPECT_EQ(PublicValue("N"), "1");
  EXPECT_EQ(PublicValue("I"), "x");
}

TEST_F(EngineTest, NextOnAVariableThatNoForSetUpGoesOn) {
  RunMain({"PUBLIC N, 0", "PUBLIC J, 5", "INC N", "NEXT J"});
  EXPECT_EQ(PublicValue("N"), "1");
  EXPECT_EQ(PublicValue("J"), "5");
}

TEST_F(EngineTest, ControlLinesInsideAFalseIfStillLoop) {
  RunMain({"PUBLIC N, 0", "IF 0", "FOR I = 1 TO 3", "INC N", "NEXT I", "ENDIF"});
  EXPECT_EQ(PublicValue("N"), "0");
  EXPECT_EQ(PublicValue("I"), "4");
}

TEST_F(EngineTest, RecursiveCallsHaveTheirOwnVariables) {
  const std::string fib = Function("FUNCTION FIB {n}", {"VAR R, N", "IF N > 1", "FIB N - 1", "MOVX A", "FIB N - 2",
                                                        "MOVX B", "SET R, A + B", "ENDIF", "RETURN R"});
  EXPECT_EQ(RunMain({"FIB 15", "MOVX X", "RETURN X"}, fib), "610");
}

// Lines that run again (loops, recursion, a program loaded anew) do the same with or without
// remembering what each line is.
struct RepeatedLinesCase {
  std::vector<std::string_view> main;
  std::string functions;
  std::string result;
};

class RepeatedLinesTest : public test::InterpreterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RepeatedLinesTest, RunAsOnTheirFirstPass) {
  const std::string doubled = Function("FUNCTION DBL {n}", {"RETURN N * 2"});
  const std::string fib = Function("FUNCTION FIB {n}", {"VAR R, N", "IF N > 1", "FIB N - 1", "MOVX A", "FIB N - 2",
                                                        "MOVX B", "SET R, A + B", "ENDIF", "RETURN R"});
  // MENU's second argument begins beyond the position an argument may begin at: cutting it fails
  // on every pass, and the statement is left out, the result register as it was.
  const std::string uncuttable = "MENU \"" + std::string(kLargestSeparatorPosition, 'a') + "\", \"t\", \"a\"";
  const RepeatedLinesCase cases[] = {
      {{"PUBLIC S, \"\"", "FOR I = 1 TO 2", "\"x\" & I", uncuttable, "MOVX T", "SET S, S & T", "NEXT I",
        "LEFT \"abcdef\", 3", "MOVX T", "RETURN S & T"},
       "",
       "x1x2abc"},
      {{"PUBLIC S, \"\"", "FOR I = 1 TO 3", "DBL I", "MOVX T", "SET S, S & T", "NEXT I", "RETURN S"}, doubled, "246"},
      {{"PUBLIC S, \"\"", "FOR I = 1 TO 2", "DBL I", "MOVX T", "SET S, S & T", "NEXT I", "RETURN S"}, "",
       "DBL 1DBL 2"},
      {{"FIB 12", "MOVX X", "RETURN X"}, fib, "144"},
      // A call leaves the whole number it returned in the result register; a text set after it
      // replaces the number.
      {{"DBL 4", "MOVX A", "LEN \"abc\"", "MOVX B", "RETURN A & B"}, doubled, "83"},
      // 5,000 texts evaluated once each make the plans of all texts be let go: the lines that
      // remembered theirs find them again.
      {{"PUBLIC S, 0", "FOR I = 1 TO 5000", "COM \"SET V, \" & I", "SET S, S + V", "NEXT I", "RETURN S"}, "",
       "12502500"},
      {{"FOR I = 1 TO 3", "COM \"SET C\" & I & \", \" & I", "NEXT I", "RETURN C1 & C2 & C3"}, "", "123"},
  };
  interpreter.caches = GetParam();
  for (const RepeatedLinesCase& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(RunMain(c.main, c.functions), c.result);
  }
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(host.menus.empty());
}

INSTANTIATE_TEST_SUITE_P(RememberedOrNot, RepeatedLinesTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Remembered" : "WorkedOutEachTime"; });

TEST_F(EngineTest, CallsBeyondTheDepthLimitAreRefusedWithAMessage) {
  interpreter.callDepthLimit = 20;
  const std::string down = Function("FUNCTION DOWN {n}", {"PUBLIC DEEPEST, N", "DOWN N + 1"});
  RunMain({"DOWN 2"}, down);
  EXPECT_EQ(PublicValue("DEEPEST"), "20");
  EXPECT_EQ(Errors(), std::vector<std::string>{"Вызов функции отклонён: вложенность вызовов превысила 20."});
  EXPECT_EQ(interpreter.store.CallDepth(), 0);
}

TEST_F(EngineTest, AComThatRunsItselfMeetsTheDepthLimitAndTheProgramGoesOn) {
  interpreter.callDepthLimit = 20;
  RunMain({"VAR X, \"COM X\"", "COM X", "PUBLIC AFTER, 1"});
  EXPECT_EQ(Errors(), std::vector<std::string>{"Вызов функции отклонён: вложенность вызовов превысила 20."});
  EXPECT_EQ(PublicValue("AFTER"), "1");
  EXPECT_EQ(interpreter.comNesting, 0);
}

TEST_F(EngineTest, CallsAndComStatementsShareOneDepthLimit) {
  interpreter.callDepthLimit = 20;
  // Each level is a call and a COM: MAIN is the first call, so the tenth level's COM is refused.
  const std::string f = Function("FUNCTION F {}", {"INC LEVELS", "COM \"F\""});
  RunMain({"PUBLIC LEVELS, 0", "F"}, f);
  EXPECT_EQ(PublicValue("LEVELS"), "10");
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(interpreter.NestingDepth(), 0);
}

TEST_F(EngineTest, HaltInsideComLeavesNoNestingBehind) {
  EXPECT_THROW(RunMain({"VAR H, \"HALT\"", "COM \"COM H\""}), ProgramHalted);
  EXPECT_EQ(interpreter.comNesting, 0);
}

TEST_F(EngineTest, ASpentLineBudgetEndsTheProgramAsHaltDoes) {
  // PUBLIC, FOR, then INC and NEXT in turn: the seventh line is the third INC.
  interpreter.lineBudget = 7;
  EXPECT_THROW(RunMain({"PUBLIC N, 0", "FOR I = 1 TO 1000000000", "INC N", "NEXT I"}), ProgramHalted);
  EXPECT_EQ(PublicValue("N"), "3");
}

TEST_F(EngineTest, HaltUnwindsEveryCall) {
  const std::string f = Function("FUNCTION F {}", {"HALT", "PUBLIC AFTER, 1"});
  EXPECT_THROW(RunMain({"F", "PUBLIC AFTER, 2"}, f), ProgramHalted);
  EXPECT_EQ(PublicValue("AFTER"), "<none>");
}

}  // namespace
}  // namespace zelta
