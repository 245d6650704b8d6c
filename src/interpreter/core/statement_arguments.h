// The values of a statement's arguments, in two families that say how a failing step ends:
// - ...OrEmpty and ...OrZero leave a failing step out (skip on failure): the argument counts as
//   the empty text or 0, and the statement goes on;
// - the others throw the step's NumberedError, which abandons the statement.
// Argument n is cut by GetArgument from the argument text; its value is EvaluateValue of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelta {

struct Interpreter;

// Throwing.
std::string ArgumentValue(Interpreter& interpreter, std::string_view arguments, int n);
std::string TrimmedArgumentValue(Interpreter& interpreter, std::string_view arguments, int n);

// Skip on failure.
std::string ArgumentValueOrEmpty(Interpreter& interpreter, std::string_view arguments, int n);
std::string TrimmedArgumentValueOrEmpty(Interpreter& interpreter, std::string_view arguments, int n);
// The value by TextToInteger, or TextToLong; 0 when the value or its conversion fails.
int16_t IntegerArgumentOrZero(Interpreter& interpreter, std::string_view arguments, int n);
int32_t LongArgumentOrZero(Interpreter& interpreter, std::string_view arguments, int n);

}  // namespace zelta
