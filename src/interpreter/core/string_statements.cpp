// LEFT, RIGHT and MID: pieces of a text to the result register. A negative count or a start
// below 1 fails, and the result register keeps its value.
#include <algorithm>

#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_arguments.h"
#include "interpreter/core/statement_handlers.h"

namespace zelta {
namespace {

// Attempt catches the NumberedError thrown here, so the assignment after it is left out.
void RequireAtLeast(int32_t value, int32_t lowest) {
  if (value < lowest) throw NumberedError(kInvalidArgument, {});
}

}  // namespace

// Example: LEFT "Hello", 3 gives "Hel"; a count of 10 gives "Hello", since substr clamps; a count
// of -1 leaves the register as it was. A failing count counts as 0 and gives "".
StatementOutcome RunLeft(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValueOrEmpty(interpreter, arguments, 1);
  const int32_t count = LongArgumentOrZero(interpreter, arguments, 2);
  Attempt([&] {
    RequireAtLeast(count, 0);
    interpreter.resultRegister = text.substr(0, static_cast<size_t>(count));
  });
  return {};
}

StatementOutcome RunRight(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValueOrEmpty(interpreter, arguments, 1);
  const int32_t count = LongArgumentOrZero(interpreter, arguments, 2);
  Attempt([&] {
    RequireAtLeast(count, 0);
    // Example: "Hello", 3 keeps 3 and takes from offset 2, giving "llo"; a count of 9 is clamped
    // to 5 and gives the whole text.
    const size_t kept = std::min(text.size(), static_cast<size_t>(count));
    interpreter.resultRegister = text.substr(text.size() - kept);
  });
  return {};
}

StatementOutcome RunMid(Interpreter& interpreter, std::string_view arguments) {
  const std::string text = ArgumentValueOrEmpty(interpreter, arguments, 1);
  const int32_t start = LongArgumentOrZero(interpreter, arguments, 2);
  const int32_t count = LongArgumentOrZero(interpreter, arguments, 3);
  Attempt([&] {
    RequireAtLeast(start, 1);
    RequireAtLeast(count, 0);
    // The start is 1-based: MID "Hello", 2, 3 gives "ell". A failing start counts as 0 and fails
    // the check above.
    const auto from = static_cast<size_t>(start) - 1;
    // A start past the end gives "" rather than calling substr, whose out_of_range Attempt would
    // not catch.
    interpreter.resultRegister = from >= text.size() ? std::string() : text.substr(from, static_cast<size_t>(count));
  });
  return {};
}

}  // namespace zelta
