// Conditions of IF lines: a left operand, an operator and a right operand, each operand a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelta {

struct Interpreter;

struct ConditionRecord {
  std::string left;
  std::string op;
  std::string right;
};

// Cuts a trimmed condition. The blank form reports an operator without right operand and then
// reads the condition in the compact form.
ConditionRecord ParseCondition(Interpreter& interpreter, std::string_view condition);

// 1 when the condition holds, 0 otherwise. Throws NumberedError when an ordering operator meets
// an operand that is no whole number.
uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition);

// The empty text is 0; any other text must read as a number (rounded half to even).
int32_t ConditionInteger(const Interpreter& interpreter, std::string_view value);

}  // namespace zelta
