// An expression parsed once into its postfix steps and run again for other operand values. Some
// of its operands are left open: in the infix text each is written as kOpenOperand followed by
// its number in decimal (a token of its own). Running it gives exactly what the evaluator gives
// for the text with each open operand written as a token whose value is the one supplied: the
// parse of a text depends on which of its characters are blanks or operators, never on what the
// operand tokens hold.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "interpreter/core/evaluator/postfix_operations.h"
#include "interpreter/core/evaluator/value_stack.h"
#include "text/regional_settings.h"

namespace zelta {

class CompiledExpression {
 public:
  static constexpr char kOpenOperand = '\x01';

  static CompiledExpression Compile(std::string_view infix, const RegionalSettings& settings);

  // The value with open operand k taken as openOperands[k], computed on the stack given; nothing
  // when the evaluation fails.
  std::optional<double> Run(std::span<const double> openOperands, ValueStack& stack) const;

 private:
  enum class StepKind : uint8_t { kConstant, kOpenOperand, kOperator, kFunction, kFailure };
  struct Step {
    StepKind kind;
    bool negated = false;
    char op = '\0';
    uint32_t openOperand = 0;
    double constant = 0;
    PostfixFunction function = nullptr;
  };
  friend class StepRecorder;

  // Whether every step finds the operands it takes and room for its result: the steps push and
  // pop the same counts whatever the values, so this is known once the steps are.
  static bool StaysBalanced(const std::vector<Step>& steps);
  std::optional<double> RunBalanced(std::span<const double> openOperands) const;
  // The value of a constant or open operand step, before its sign; nothing for an open operand
  // not supplied.
  static std::optional<double> OperandOf(const Step& step, std::span<const double> openOperands);
  // Two operands and an operator, the commonest form, without a stack.
  static bool IsBinary(const std::vector<Step>& steps);
  std::optional<double> RunBinary(std::span<const double> openOperands) const;
  std::optional<double> RunOnStack(std::span<const double> openOperands, ValueStack& stack) const;

  std::vector<Step> steps_;
  bool balanced_ = false;
  bool binary_ = false;
};

}  // namespace zelta
