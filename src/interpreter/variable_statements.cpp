// VAR, PUBLIC, SET, INC and DEC.
#include "interpreter/arguments/arguments.h"
#include "interpreter/arguments/conversions.h"
#include "interpreter/error_report.h"
#include "interpreter/interpreter.h"
#include "interpreter/skip_on_failure.h"
#include "interpreter/statement_handlers.h"
#include "interpreter/value_evaluation.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using Declare = void (VariableStore::*)(std::string_view, std::string_view);

// Name in argument 1, value of argument 2; an empty argument text is reported.
void Declaration(Interpreter& interpreter, std::string_view arguments, Declare declare, std::string_view message) {
  // An argument text of only blanks counts as empty: it is reported with the statement's message
  // and nothing is declared.
  const std::string_view text = Trim(arguments);
  if (text.empty()) {
    ReportOwnError(interpreter, message);
    return;
  }
  std::string name;
  std::string value;
  // When a step inside an Attempt does not finish, the string it was to set keeps its empty start.
  Attempt([&] { name = GetArgument(text, 1); });
  Attempt([&] { value = EvaluateValue(interpreter, GetArgument(text, 2)); });
  // The member pointer picks the store operation (SetLocal for VAR, SetPublic for PUBLIC,
  // AssignVariable for SET), so the three statements share this path.
  Attempt([&] { (interpreter.store.*declare)(name, value); });
}

// INC and DEC change a public variable holding a number by a literal whole step (at least 1).
void Increase(Interpreter& interpreter, std::string_view arguments, int32_t direction, std::string_view emptyMessage) {
  const std::string_view text = Trim(arguments);
  if (text.empty()) ReportOwnError(interpreter, emptyMessage);
  // The step is the second argument rounded to a whole number, an exact half to the even one:
  // "2.5" gives 2.
  int32_t step = ResultOr<int32_t>(0, [&] { return TextToLong(GetArgument(text, 2), interpreter.settings); });
  // A step that is zero or negative, or the fallback 0 given to ResultOr, becomes 1: "INC X, -3"
  // adds 1.
  if (step <= 0) step = 1;
  // The name is upper-cased before the look-up, and only public variables are searched, so a local
  // variable of that name is not changed.
  const std::string name = ResultOr<std::string>({}, [&] { return ToUpper(GetArgument(text, 1)); });
  VariableRecord* variable = FindVariable(interpreter.store.publics(), name);
  if (!variable) {
    ReportOwnError(interpreter, "INC: переменная не найдена.");
    return;
  }
  if (!IsNumber(variable->value, interpreter.settings)) {
    ReportOwnError(interpreter, "INC: необходима переменная с числовым значением.");
    return;
  }
  // The value is read as the number it was checked to be, decimal separator included.
  const double changed = TextToDouble(variable->value, interpreter.settings) + static_cast<double>(direction) * step;
  variable->value = NumberToText(changed, interpreter.settings);
}

}  // namespace

StatementOutcome RunVar(Interpreter& interpreter, std::string_view arguments) {
  // Each Run function here returns a default StatementOutcome; failures are reported on the
  // interpreter instead.
  Declaration(interpreter, arguments, &VariableStore::SetLocal, "VAR: необходимы параметры <Переменная>.");
  return {};
}

StatementOutcome RunPublic(Interpreter& interpreter, std::string_view arguments) {
  Declaration(interpreter, arguments, &VariableStore::SetPublic, "VAR: необходимы параметры <Переменная>.");
  return {};
}

StatementOutcome RunSet(Interpreter& interpreter, std::string_view arguments) {
  Declaration(interpreter, arguments, &VariableStore::AssignVariable,
              "SET: необходимы параметры <Переменная>, <Значение>.");
  return {};
}

StatementOutcome RunInc(Interpreter& interpreter, std::string_view arguments) {
  Increase(interpreter, arguments, +1, "VAR: необходимы параметры <Переменная>, [<Увеличение>].");
  return {};
}

StatementOutcome RunDec(Interpreter& interpreter, std::string_view arguments) {
  Increase(interpreter, arguments, -1, "VAR: необходимы параметры <Переменная>, [<Уменьшение>].");
  return {};
}

}  // namespace zelta
