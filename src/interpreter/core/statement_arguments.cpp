#include "interpreter/core/statement_arguments.h"

#include "interpreter/core/argument_list.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"
#include "text/trim.h"

namespace zelta {

std::string ArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  return EvaluateValue(interpreter, GetArgument(arguments, n));
}

std::string TrimmedArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  return std::string(Trim(ArgumentValue(interpreter, arguments, n)));
}

std::string ArgumentValueOrEmpty(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<std::string>({}, [&] { return ArgumentValue(interpreter, arguments, n); });
}

std::string TrimmedArgumentValueOrEmpty(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<std::string>({}, [&] { return TrimmedArgumentValue(interpreter, arguments, n); });
}

int16_t IntegerArgumentOrZero(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<int16_t>(0, [&] {
    return TextToInteger(ArgumentValue(interpreter, arguments, n), interpreter.settings);
  });
}

int32_t LongArgumentOrZero(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<int32_t>(0, [&] {
    return TextToLong(ArgumentValue(interpreter, arguments, n), interpreter.settings);
  });
}

}  // namespace zelta
