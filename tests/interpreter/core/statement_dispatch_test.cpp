// The dispatch and the statements it runs itself.
#include <gtest/gtest.h>

#include "interpreter/core/statement_dispatch.h"
#include "interpreter_fixture.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using DispatchTest = test::InterpreterTest;

TEST_F(DispatchTest, FlowOutcomes) {
  // ExecuteStatement is called directly here, and the test opens a frame before it.
  interpreter.store.OpenFrame();
  // A blank line goes on. EXIT ignores its arguments. RETURN keeps its trimmed argument text
  // unevaluated ("a & b"). A line run through COM never exits, but HALT in any case, direct or via
  // COM, throws ProgramHalted.
  EXPECT_EQ(ExecuteStatement(interpreter, "   ").flow, StatementFlow::Next);
  EXPECT_EQ(ExecuteStatement(interpreter, "EXIT now").flow, StatementFlow::Exit);
  const StatementOutcome ret = ExecuteStatement(interpreter, "  return  a & b ");
  EXPECT_EQ(ret.flow, StatementFlow::Return);
  EXPECT_EQ(ret.returnText, "a & b");
  EXPECT_EQ(ExecuteStatement(interpreter, "RETURN").returnText, "");
  EXPECT_EQ(ExecuteStatement(interpreter, "COM \"EXIT\"").flow, StatementFlow::Next);
  EXPECT_THROW(ExecuteStatement(interpreter, "Halt"), ProgramHalted);
  EXPECT_THROW(ExecuteStatement(interpreter, "COM \"halt\""), ProgramHalted);
}

struct ResultCase {
  std::vector<std::string> statements;
  std::string result;
};

class ResultRegisterTest : public test::InterpreterTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultRegisterTest, Holds) {
  // Presetting "before" makes cases whose statements leave the register alone show "before".
  interpreter.resultRegister = "before";
  for (const std::string& statement : GetParam().statements) Execute(statement);
  EXPECT_EQ(Result(), GetParam().result);
}

// RND 40000 is beyond 32767 and leaves the register. After STRON "1 + 2" stays text until STROFF.
// A tab does not split LEN from its argument, so that line is kept as written. LEFT and RIGHT clip
// a long count, and a count of x gives "". A negative count, or a MID start of 0, leaves the
// register. MID without a length gives "", and a length past the end is clipped ("ef").
INSTANTIATE_TEST_SUITE_P(
    Statements, ResultRegisterTest,
    ::testing::Values(ResultCase{{"LEN \"abc\""}, "3"}, ResultCase{{"LEN"}, "0"}, ResultCase{{"5 + 3"}, "8"},
                      ResultCase{{"RND 0"}, "1"}, ResultCase{{"RND 1"}, "1"}, ResultCase{{"RND 40000"}, "before"},
                      ResultCase{{"STRON", "1 + 2"}, "1 + 2"}, ResultCase{{"STRON", "STROFF", "1 + 2"}, "3"},
                      ResultCase{{"LEN\t\"abc\""}, "LEN\t\"abc\""}, ResultCase{{"VAR X, 1", "SET X, 2"}, "before"},
                      ResultCase{{"XPSTYLE"}, "before"}, ResultCase{{"DELAY abc"}, "before"},
                      ResultCase{{"DELAY 0"}, "before"}, ResultCase{{"LEFT \"abcdef\", 2"}, "ab"},
                      ResultCase{{"RIGHT \"abcdef\", 2"}, "ef"}, ResultCase{{"LEFT \"abc\", 10"}, "abc"},
                      ResultCase{{"RIGHT \"abc\", 10"}, "abc"}, ResultCase{{"LEFT \"abc\", x"}, ""},
                      ResultCase{{"LEFT \"abc\", -1"}, "before"}, ResultCase{{"MID \"abcdef\", 2, 3"}, "bcd"},
                      ResultCase{{"MID \"abcdef\", 3"}, ""}, ResultCase{{"MID \"abcdef\", 0, 2"}, "before"},
                      ResultCase{{"MID \"abcdef\", 9, 2"}, ""}, ResultCase{{"MID \"abcdef\", 5, 9"}, "ef"}));

// What a line is: its keyword in any case, or the function it calls (a value when none).
TEST(DispatchLineTest, TellsStatementsCallsAndValuesApart) {
  const FunctionTable functions = FillFunctionTable(test::ProgramText({"FUNCTION ADD {a, b}", "ENDFUNC",
                                                                       "FUNCTION SETX {}", "ENDFUNC"}),
                                                    [] {});
  // Word and arguments split at the first space and are trimmed. A keyword in any case gets a
  // runner and a defined function gets its index. Anything else is a value with kNoFunction. A tab
  // is no separator, "TERMINATED" is no keyword, and SETX resolves to the function rather than
  // SET.
  const struct {
    const char* line;
    const char* word;
    const char* arguments;
    bool statement;
    int32_t callee;
  } cases[] = {
      {"  set X, 1 ", "set", "X, 1", true, kNoFunction},
      {"MSGBOX a, b", "MSGBOX", "a, b", true, kNoFunction},
      {"MSG a", "MSG", "a", true, kNoFunction},
      {"Stroff", "Stroff", "", true, kNoFunction},
      {"Add 1, 2", "Add", "1, 2", false, 0},
      {"setx", "setx", "", false, 1},
      {"SETX   7 ", "SETX", "7", false, 1},
      {"WRITE\t1", "WRITE\t1", "", false, kNoFunction},
      {"TERMINATED now", "TERMINATED", "now", false, kNoFunction},
      {"5 + 3", "5", "+ 3", false, kNoFunction},
      {"   ", "", "", false, kNoFunction},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const LineDispatch line = DispatchLine(functions, c.line);
    // Every line is known, even a value or a blank one.
    EXPECT_TRUE(line.known);
    EXPECT_EQ(line.word, c.word);
    EXPECT_EQ(line.arguments, c.arguments);
    EXPECT_EQ(line.run != nullptr, c.statement);
    EXPECT_EQ(line.callee, c.callee);
  }
  // MSG and MSGBOX share a prefix yet get different runners, and case does not change the runner.
  EXPECT_NE(DispatchLine(functions, "MSG a").run, DispatchLine(functions, "MSGBOX a").run);
  EXPECT_EQ(DispatchLine(functions, "msgbox a").run, DispatchLine(functions, "MSGBOX a").run);
}

TEST_F(DispatchTest, RndDrawsWholeNumbersInRange) {
  for (int i = 0; i < 50; ++i) {
    Execute("RND 6");
    const int drawn = std::stoi(Result());
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 6);
  }
}

// MOVX creates X in the top frame when it is missing and copies the register's "4".
TEST_F(DispatchTest, MovxCopiesTheResultRegisterCreatingALocal) {
  Execute("LEN \"abcd\"");
  Execute("MOVX X");
  ASSERT_EQ(interpreter.store.TopFrame().size(), 1u);
  EXPECT_EQ(interpreter.store.TopFrame()[0].name, "X");
  EXPECT_EQ(interpreter.store.TopFrame()[0].value(), "4");
}

// COM evaluates its argument and runs the result, so a variable can supply the keyword. A control
// line run through COM does not change the flow: INC N still runs and N becomes 1.
TEST_F(DispatchTest, ComRunsAComputedStatementButNoControlLine) {
  Execute("VAR X, \"MSG\"");
  Execute("COM X & \" hello\"");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "hello");
  RunMain({"PUBLIC N, 0", "COM \"IF 0\"", "INC N"});
  EXPECT_EQ(PublicValue("N"), "1");
}

TEST_F(DispatchTest, BeepAndStayGoToTheUserInterface) {
  Execute("BEEP");
  EXPECT_EQ(host.beeps, 1);
  interpreter.store.OpenFrame();
  // STAY asks the host to idle forever, and the recording host throws instead of hanging.
  EXPECT_THROW(ExecuteStatement(interpreter, "STAY"), test::IdledForever);
}

TEST_F(DispatchTest, MessageBoxStatements) {
  // The scripted 7 answers only the first box.
  host.answers = {7};
  Execute("MSGBOX \"Sure?\", \"Q\", 32, 4, 256");
  Execute("MSG");
  Execute("MSG \"text\"");
  Execute("MSGBOX \"t\", 0, 17, 9");
  // Bare MSG reports its error in a box of its own, so four statements give five boxes and "text"
  // lands at index 3.
  ASSERT_EQ(host.boxes.size(), 5u);
  EXPECT_EQ(host.boxes[0].icon, MessageIcon::Question);
  EXPECT_EQ(host.boxes[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(host.boxes[0].defaultButton, 2);
  EXPECT_EQ(Errors(), std::vector<std::string>{"MSG: необходимы параметры <Текст>, [<Заголовок>]."});
  // A title of 0 gets the default title as well.
  EXPECT_EQ(host.boxes[3].title, Utf8ToCp1251("Сообщение"));
  EXPECT_EQ(host.boxes[3].text, "text");
  EXPECT_EQ(host.boxes[4].title, Utf8ToCp1251("Сообщение"));
  EXPECT_EQ(host.boxes[4].icon, MessageIcon::None);  // 17 and 9 are no accepted values
  EXPECT_EQ(host.boxes[4].buttons, MessageButtons::Ok);
  // The last box gets no answer, so the register reads "0".
  EXPECT_EQ(Result(), "0");  // nobody answered the last box
}

}  // namespace
}  // namespace zelta
