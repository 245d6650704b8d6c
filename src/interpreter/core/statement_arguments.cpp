#include "interpreter/core/statement_arguments.h"

#include "interpreter/core/argument_list.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/value_evaluation.h"
#include "limits/limits.h"
#include "numbers/number_conversions.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Removes the blanks at both ends of the text where it is.
void TrimInPlace(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  text.erase(0, text.find_first_not_of(' '));
}

// Argument n as the running line keeps it, cut once: only for the argument text of that line
// itself, and only when it can be cut (one that cannot fails again each time the ordinary way).
KeptArgument* KeptArgumentOf(Interpreter& interpreter, std::string_view arguments, int n) {
  LineDispatch* line = interpreter.keptLine;
  if (!line || n < 1 || n > kMaxArguments || arguments.data() != line->arguments.data() ||
      arguments.size() != line->arguments.size())
    return nullptr;
  KeptArgument& kept = CutOnce(line->memo.arguments, arguments, n);
  return kept.cut == KeptArgument::Cut::kCut ? &kept : nullptr;
}

}  // namespace

std::string ArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  if (KeptArgument* kept = KeptArgumentOf(interpreter, arguments, n)) {
    if (kept->blank) return {};
    return EvaluateValue(interpreter, kept->text, &kept->plan);
  }
  const std::string_view argument = ArgumentView(arguments, n);
  // A missing or blank argument has no piece to evaluate: its value is the empty text.
  if (Trim(argument).empty()) return {};
  return EvaluateValue(interpreter, argument);
}

std::string TrimmedArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  std::string value = ArgumentValue(interpreter, arguments, n);
  TrimInPlace(value);
  return value;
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
