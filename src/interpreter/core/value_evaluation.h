// Values: every value is a text. EvaluateValue cuts a value text into pieces at "&" outside
// quotes; a quoted piece is a literal; in any other piece the named constants and then the
// variables are replaced by their values, and a piece that then looks numeric is computed.
// A value that would grow beyond the interpreter's valueLengthLimit throws NumberedError
// (overflow) instead of being made.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

struct Interpreter;

std::string EvaluateValue(Interpreter& interpreter, std::string_view text);

}  // namespace zelta
