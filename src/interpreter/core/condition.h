// Conditions of IF lines: a left operand, an operator and a right operand, each operand a value.
#pragma once

#include <cstdint>
#include <string_view>

#include "interpreter/core/variables/value_plan.h"

namespace zelta {

struct Interpreter;

// The parts of a condition: views into its text, or texts of their own that live as long as the
// program (an operator and operand that a bare value stands for).
struct ConditionRecord {
  std::string_view left;
  std::string_view op;
  std::string_view right;
};

// What an IF line keeps of its condition between runs: its parts, the operator found, and the
// plans of both operands. A condition whose cutting reports a fault is cut anew each time.
struct ConditionMemo {
  bool cut = false;
  bool plain = false;
  ConditionRecord parts;
  int32_t row = -1;  // the operator's row; none when the operator is unknown
  RememberedPlan left;
  RememberedPlan right;
};

// Cuts a trimmed condition. The blank form reports an operator without right operand and then
// reads the condition in the compact form.
ConditionRecord ParseCondition(Interpreter& interpreter, std::string_view condition);

// 1 when the condition holds, 0 otherwise. Throws NumberedError when an ordering operator meets
// an operand that is no whole number.
uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition);
// The same for an IF line that runs again, its condition's text the same each time.
uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition, ConditionMemo& memo);

// The empty text is 0; any other text must read as a number (rounded half to even).
int32_t ConditionInteger(const Interpreter& interpreter, std::string_view value);

}  // namespace zelta
