// LEFT, RIGHT and MID: pieces of a text to the result register. A negative count or a start
// below 1 fails, and the result register keeps its value.
#include <algorithm>

#include "interpreter/core/argument_list.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_handlers.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"

namespace zelta {
namespace {

std::string ArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<std::string>({}, [&] { return EvaluateValue(interpreter, GetArgument(arguments, n)); });
}

// The value of argument n as a whole number; 0 when it does not convert.
int32_t CountArgument(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<int32_t>(0, [&] { return TextToLong(ArgumentValue(interpreter, arguments, n), interpreter.settings); });
}

void RequireAtLeast(int32_t value, int32_t lowest) {
  if (value < lowest) throw NumberedError(kInvalidArgument, {});
}

}  // namespace

StatementOutcome RunLeft(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValue(interpreter, arguments, 1);
  const int32_t count = CountArgument(interpreter, arguments, 2);
  Attempt([&] {
    RequireAtLeast(count, 0);
    interpreter.resultRegister = text.substr(0, static_cast<size_t>(count));
  });
  return {};
}

StatementOutcome RunRight(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValue(interpreter, arguments, 1);
  const int32_t count = CountArgument(interpreter, arguments, 2);
  Attempt([&] {
    RequireAtLeast(count, 0);
    const size_t kept = std::min(text.size(), static_cast<size_t>(count));
    interpreter.resultRegister = text.substr(text.size() - kept);
  });
  return {};
}

StatementOutcome RunMid(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValue(interpreter, arguments, 1);
  const int32_t start = CountArgument(interpreter, arguments, 2);
  const int32_t count = CountArgument(interpreter, arguments, 3);
  Attempt([&] {
    RequireAtLeast(start, 1);
    RequireAtLeast(count, 0);
    const auto from = static_cast<size_t>(start) - 1;
    interpreter.resultRegister = from >= text.size() ? std::string() : text.substr(from, static_cast<size_t>(count));
  });
  return {};
}

}  // namespace zelta
