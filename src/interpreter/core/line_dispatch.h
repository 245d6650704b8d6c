// What a body line is, worked out from its text alone: a statement and its handler, or a call of
// a program function (a value when no function has that name). A running function remembers it
// for each of its lines, so a line that runs again is not cut and looked up again.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelta {

struct Interpreter;
struct StatementOutcome;

using StatementHandler = StatementOutcome (*)(Interpreter&, std::string_view arguments);

inline constexpr int32_t kNoFunction = -1;

struct LineDispatch {
  bool known = false;          // false until worked out
  std::string_view statement;  // the line trimmed; empty lines do nothing
  std::string_view word;       // the first word, as written
  std::string_view arguments;  // the text after it, trimmed
  StatementHandler run = nullptr;  // the statement's handler; none for a call
  int32_t callee = kNoFunction;    // the called function's place in the function table
};

}  // namespace zelta
