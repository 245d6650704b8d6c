// VAR, PUBLIC, SET, INC and DEC.
#include "interpreter/core/argument_list.h"
#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_handlers.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "text/trim.h"

namespace zelta {
namespace {

using Declare = void (VariableStore::*)(std::string_view, MadeValue&&);

// Name in argument 1, value of argument 2; an empty argument text is reported. SET may add to
// the value in place instead of making it anew.
void Declaration(Interpreter& interpreter, std::string_view arguments, Declare declare, std::string_view message,
                 bool mayAppendInPlace = false) {
  const std::string_view text = Trim(arguments);
  if (text.empty()) {
    ReportError(interpreter, message);
    return;
  }
  std::string_view name;
  std::string_view valueText;
  MadeValue value;
  Attempt([&] { name = ArgumentView(text, 1); });
  Attempt([&] { valueText = ArgumentView(text, 2); });
  // A value that cannot be made (longer than the limit) leaves the variable as it was.
  bool appended = false;
  if (!Attempt([&] {
        appended = mayAppendInPlace && AppendInPlace(interpreter, name, valueText);
        if (!appended) value = MakeValue(interpreter, valueText);
      }))
    return;
  if (!appended) Attempt([&] { (interpreter.store.*declare)(name, std::move(value)); });
}

// A declaration's two arguments, cut when the line first runs; false when the line must run the
// ordinary way (an empty text is reported each time, a text that cannot be cut fails each time).
bool CutDeclaration(LineDispatch& line) {
  LineMemo& memo = line.memo;
  if (memo.cut || memo.plain) return memo.cut;
  const std::string_view text = Trim(line.arguments);
  memo.plain = text.empty() || !Attempt([&] {
    memo.name = ArgumentView(text, 1);
    memo.value = ArgumentView(text, 2);
  });
  if (memo.plain) return false;
  memo.key = DeclaredName(memo.name);
  memo.mayAppend = MayAppendInPlace(memo.name, memo.value);
  memo.cut = true;
  return true;
}

using DeclareKey = void (VariableStore::*)(std::string_view, MadeValue&&, RememberedDeclaration&);

// VAR and PUBLIC on a line cut once: the value from its remembered plan, the name as declared.
void LineDeclaration(Interpreter& interpreter, LineDispatch& line, DeclareKey declare) {
  LineMemo& memo = line.memo;
  MadeValue value;
  if (!Attempt([&] { value = MakeValue(interpreter, memo.value, &memo.valuePlan); })) return;
  Attempt([&] { (interpreter.store.*declare)(memo.key, std::move(value), memo.declared); });
}

// INC and DEC change a public variable holding a number by a literal whole step (at least 1).
void Increase(Interpreter& interpreter, std::string_view arguments, int32_t direction, std::string_view emptyMessage) {
  const std::string_view text = Trim(arguments);
  // As designed: an empty INC or DEC is reported and goes on, to report the name not found too.
  if (text.empty()) ReportError(interpreter, emptyMessage);
  const std::string_view stepText =
      ResultOr<std::string_view>({}, [&] { return ArgumentView(text, 2); });
  int32_t step = stepText.empty() ? 0 : ResultOr<int32_t>(0, [&] { return TextToLong(stepText, interpreter.settings); });
  if (step <= 0) step = 1;
  VariableRecord* variable = FindVariableIgnoringCase(interpreter.store.publics(), ArgumentView(text, 1));
  if (!variable) {
    ReportError(interpreter, messages::kIncVariableNotFound);
    return;
  }
  // The value is read in the regional format, decimal separator included.
  const std::optional<int64_t>& whole = variable->Whole();
  const std::optional<double> value =
      whole ? static_cast<double>(*whole) : NumberIn(variable->value(), interpreter.settings);
  if (!value) {
    ReportError(interpreter, messages::kIncNeedsNumber);
    return;
  }
  const double changed = *value + static_cast<double>(direction) * step;
  SetComputedNumber(interpreter, *variable, changed);
}

}  // namespace

StatementOutcome RunVar(Interpreter& interpreter, std::string_view arguments) {
  Declaration(interpreter, arguments, &VariableStore::SetLocal, messages::kVarNeedsName);
  return {};
}

StatementOutcome RunPublic(Interpreter& interpreter, std::string_view arguments) {
  Declaration(interpreter, arguments, &VariableStore::SetPublic, messages::kVarNeedsName);
  return {};
}

StatementOutcome RunSet(Interpreter& interpreter, std::string_view arguments) {
  Declaration(interpreter, arguments, &VariableStore::AssignVariable, messages::kSetNeedsNameAndValue, true);
  return {};
}

StatementOutcome RunVarLine(Interpreter& interpreter, LineDispatch& line) {
  if (!CutDeclaration(line)) return RunVar(interpreter, line.arguments);
  LineDeclaration(interpreter, line, &VariableStore::SetLocalDeclared);
  return {};
}

StatementOutcome RunPublicLine(Interpreter& interpreter, LineDispatch& line) {
  if (!CutDeclaration(line)) return RunPublic(interpreter, line.arguments);
  LineDeclaration(interpreter, line, &VariableStore::SetPublicDeclared);
  return {};
}

StatementOutcome RunSetLine(Interpreter& interpreter, LineDispatch& line) {
  if (!CutDeclaration(line)) return RunSet(interpreter, line.arguments);
  LineMemo& memo = line.memo;
  MadeValue value;
  bool appended = false;
  if (!Attempt([&] {
        appended = memo.mayAppend && AppendInPlace(interpreter, memo.name, memo.value, memo.valuePlan, memo.place);
        if (!appended) value = MakeValue(interpreter, memo.value, &memo.valuePlan);
      }))
    return {};
  if (!appended) {
    Attempt([&] {
      interpreter.store.AssignVariable(memo.name, std::move(value), memo.place, memo.key, memo.declared);
    });
  }
  return {};
}

StatementOutcome RunInc(Interpreter& interpreter, std::string_view arguments) {
  Increase(interpreter, arguments, +1, messages::kIncNeedsName);
  return {};
}

StatementOutcome RunDec(Interpreter& interpreter, std::string_view arguments) {
  Increase(interpreter, arguments, -1, messages::kDecNeedsName);
  return {};
}

}  // namespace zelta
