// The small statements that the dispatch handles itself.
#include <cstdlib>

#include "interpreter/core/error_report.h"
#include "interpreter/core/host_services/program_manifest.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/statement_handlers.h"
#include "interpreter/core/value_evaluation.h"
#include "interpreter/core/wait_seconds.h"
#include "numbers/number_conversions.h"
#include "platform/paths.h"

namespace zelta {

// Copies the register's whole value, so a whole number kept as a number reaches the variable
// without going through its text.
StatementOutcome RunMovx(Interpreter& interpreter, std::string_view arguments) {
  interpreter.store.AssignVariable(arguments, MadeValue(interpreter.resultRegister.Value()));
  return {};
}

StatementOutcome RunMovxLine(Interpreter& interpreter, LineDispatch& line) {
  LineMemo& memo = line.memo;
  // An empty key marks a first run; the key, place and declaration found then stay in the line's
  // memo for later runs.
  if (memo.key.empty()) memo.key = DeclaredName(line.arguments);
  interpreter.store.AssignVariable(line.arguments, MadeValue(interpreter.resultRegister.Value()), memo.place, memo.key,
                                   memo.declared);
  return {};
}

// The exception unwinds every running handler, so each ComLevel on the way gives back its count.
StatementOutcome RunHalt(Interpreter&, std::string_view) { throw ProgramHalted{}; }

StatementOutcome RunExit(Interpreter&, std::string_view) { return {StatementFlow::Exit, {}}; }

StatementOutcome RunReturn(Interpreter&, std::string_view arguments) {
  return {StatementFlow::Return, arguments};
}

// Hands on the line's remembered plan as well, so the value's plan survives between runs of this
// line.
StatementOutcome RunReturnLine(Interpreter&, LineDispatch& line) {
  return {StatementFlow::Return, line.arguments, &line.memo.valuePlan};
}

namespace {

// Counts one COM statement as nested for as long as it runs, HALT included.
class ComLevel {
 public:
  // Raises the count when constructed and lowers it in the destructor, which also runs when an
  // exception leaves the statement.
  explicit ComLevel(int32_t& nesting) : nesting_(nesting) { ++nesting_; }
  ~ComLevel() { --nesting_; }
  ComLevel(const ComLevel&) = delete;
  ComLevel& operator=(const ComLevel&) = delete;

 private:
  int32_t& nesting_;
};

}  // namespace

// A statement that runs COM again nests without end: it meets the limit of nested calls.
StatementOutcome RunCom(Interpreter& interpreter, std::string_view arguments) {
  // Checked before the level is counted: with a limit of 100 and 98 calls plus 2 COM levels
  // running, the error is reported and nothing runs.
  if (interpreter.NestingDepth() >= interpreter.callDepthLimit) {
    ReportError(interpreter, messages::CallTooDeep(interpreter.callDepthLimit));
    return {};
  }
  const ComLevel level(interpreter.comNesting);
  // The argument's value is itself a statement text, run here; once it comes back, RunCom returns
  // an empty outcome.
  ExecuteStatement(interpreter, EvaluateValue(interpreter, arguments));
  return {};
}

StatementOutcome RunDelay(Interpreter& interpreter, std::string_view arguments) {
  const float seconds = TextToSingle(EvaluateValue(interpreter, arguments), interpreter.settings);
  // The callback lets the host process its events for as long as WaitSeconds calls it.
  WaitSeconds(seconds, [&] { interpreter.host.ProcessEvents(); });
  return {};
}

StatementOutcome RunAbout(Interpreter& interpreter, std::string_view) {
  interpreter.host.ShowAbout();
  return {};
}

// The modern look only for a program whose manifest lies beside it.
StatementOutcome RunXpStyle(Interpreter& interpreter, std::string_view) {
  if (ProgramManifestExists(ExecutablePath())) interpreter.host.UseModernStyle();
  return {};
}

StatementOutcome RunRnd(Interpreter& interpreter, std::string_view arguments) {
  // For n = 6 the register gets one of the texts 1 to 6.
  const int16_t n = TextToInteger(EvaluateValue(interpreter, arguments), interpreter.settings);
  interpreter.resultRegister = WholeNumberToText(interpreter.random.RandomNumber(n));
  return {};
}

StatementOutcome RunBeep(Interpreter& interpreter, std::string_view) {
  interpreter.host.Beep();
  return {};
}

StatementOutcome RunLen(Interpreter& interpreter, std::string_view arguments) {
  // Counts the bytes of the evaluated value: "abc" gives 3.
  interpreter.resultRegister = WholeNumberToText(static_cast<int64_t>(EvaluateValue(interpreter, arguments).size()));
  return {};
}

StatementOutcome RunStrOn(Interpreter& interpreter, std::string_view) {
  interpreter.stringMode = true;
  return {};
}

StatementOutcome RunStrOff(Interpreter& interpreter, std::string_view) {
  interpreter.stringMode = false;
  return {};
}

StatementOutcome RunStay(Interpreter& interpreter, std::string_view) {
  // IdleForever is called again should it ever return, so this handler never returns.
  for (;;) interpreter.host.IdleForever();
}

}  // namespace zelta
