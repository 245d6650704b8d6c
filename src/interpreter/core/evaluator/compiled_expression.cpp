/*
 * Compiles an infix text once into steps by running the shared postfix parser with StepRecorder as
 * its sink, then chooses how Run executes them. Constants are converted at compile time, while
 * open operands keep only their index. The three-step operand-operand-operator form runs with no
 * stack. Steps whose pushes and pops are known to fit kValueStackSlots run on a local array
 * without checks. Everything else runs on the caller's ValueStack, checking each step as the
 * evaluator's computation does.
 */
#include "interpreter/core/evaluator/compiled_expression.h"

#include <array>
#include <charconv>
#include <string>

#include "interpreter/core/evaluator/postfix_parser.h"
#include "limits/limits.h"

namespace zelta {

// Keeps the parser's steps, working out every operand that is written in the text.
class StepRecorder {
 public:
  StepRecorder(std::vector<CompiledExpression::Step>& steps, const RegionalSettings& settings)
      : steps_(steps), settings_(settings) {}

  bool Operand(std::string_view token, bool negated) {
    using Kind = CompiledExpression::StepKind;
    // An open operand's token is kOpenOperand followed by decimal digits, so open operand 3
    // records index 3; digits that do not parse leave the index 0.
    if (!token.empty() && token[0] == CompiledExpression::kOpenOperand) {
      uint32_t number = 0;
      std::from_chars(token.data() + 1, token.data() + token.size(), number);
      steps_.push_back({Kind::kOpenOperand, negated, '\0', number});
      return true;
    }
    // A token that is no number becomes a failure step and the parse still goes on; the failure
    // only shows when the expression runs.
    const std::optional<double> value = OperandValue(token, settings_);
    steps_.push_back(value ? CompiledExpression::Step{Kind::kConstant, negated, '\0', 0, *value}
                           : CompiledExpression::Step{Kind::kFailure});
    return true;
  }
  bool Operator(char op) {
    steps_.push_back({CompiledExpression::StepKind::kOperator, false, op});
    return true;
  }
  bool Function(std::string_view, PostfixFunction function, bool negated) {
    steps_.push_back({CompiledExpression::StepKind::kFunction, negated, '\0', 0, 0, function});
    return true;
  }

 private:
  std::vector<CompiledExpression::Step>& steps_;
  const RegionalSettings& settings_;
};

CompiledExpression CompiledExpression::Compile(std::string_view infix, const RegionalSettings& settings) {
  CompiledExpression compiled;
  StepRecorder recorder(compiled.steps_, settings);
  std::string lowered;
  // `lowered` is only the scanner's scratch buffer: the recorder keeps no token text, so the
  // buffer may go when Compile returns.
  PostfixParser<StepRecorder>(infix, lowered, recorder).Run();
  compiled.balanced_ = StaysBalanced(compiled.steps_);
  compiled.binary_ = IsBinary(compiled.steps_);
  return compiled;
}

bool CompiledExpression::IsBinary(const std::vector<Step>& steps) {
  const auto isOperand = [](const Step& step) {
    return step.kind == StepKind::kConstant || step.kind == StepKind::kOpenOperand;
  };
  // For example, "a * 2" compiles to an open operand, a constant and '*'. A negated operand
  // carries its own sign flag, so "-a * 2" also qualifies.
  return steps.size() == 3 && isOperand(steps[0]) && isOperand(steps[1]) && steps[2].kind == StepKind::kOperator;
}

std::optional<double> CompiledExpression::OperandOf(const Step& step, std::span<const double> openOperands) {
  if (step.kind == StepKind::kConstant) return step.constant;
  // An index beyond the supplied span gives nothing, which makes the run fail rather than read
  // past the span.
  if (step.openOperand >= openOperands.size()) return std::nullopt;
  return openOperands[step.openOperand];
}

std::optional<double> CompiledExpression::RunBinary(std::span<const double> openOperands) const {
  const std::optional<double> a = OperandOf(steps_[0], openOperands);
  const std::optional<double> b = OperandOf(steps_[1], openOperands);
  if (!a || !b) return std::nullopt;
  return ApplyOperator(steps_[2].op, steps_[0].negated ? -*a : *a, steps_[1].negated ? -*b : *b);
}

bool CompiledExpression::StaysBalanced(const std::vector<Step>& steps) {
  size_t depth = 0;
  for (const Step& step : steps) {
    // Operators pop two, functions pop one, and operands and failure steps pop none; every step
    // then pushes one. For "a + b" the depth goes 1, 2, then 2 - 2 + 1 = 1.
    const size_t takes = step.kind == StepKind::kOperator ? 2 : step.kind == StepKind::kFunction ? 1 : 0;
    // A step that would find too few values marks the steps unbalanced, so Run leaves them to
    // RunOnStack.
    if (depth < takes) return false;
    depth -= takes;
    // A depth above kValueStackSlots would overrun RunBalanced's fixed array.
    if (++depth > static_cast<size_t>(kValueStackSlots)) return false;
  }
  return true;
}

std::optional<double> CompiledExpression::Run(std::span<const double> openOperands, ValueStack& stack) const {
  if (binary_) return RunBinary(openOperands);
  return balanced_ ? RunBalanced(openOperands) : RunOnStack(openOperands, stack);
}

// The steps of a balanced expression on a stack of its own, with no checks of its depth.
std::optional<double> CompiledExpression::RunBalanced(std::span<const double> openOperands) const {
  std::array<double, kValueStackSlots> values;
  size_t top = 0;
  for (const Step& step : steps_) {
    double value = 0;
    switch (step.kind) {
      case StepKind::kConstant:
        value = step.constant;
        break;
      case StepKind::kOpenOperand:
        if (step.openOperand >= openOperands.size()) return std::nullopt;
        value = openOperands[step.openOperand];
        break;
      case StepKind::kOperator: {
        // StaysBalanced proved that two values are present here, so `top` cannot underflow.
        const double b = values[--top];
        const double a = values[--top];
        const std::optional<double> result = ApplyOperator(step.op, a, b);
        if (!result) return std::nullopt;
        value = *result;
        break;
      }
      case StepKind::kFunction: {
        const std::optional<double> result = step.function(values[--top]);
        if (!result) return std::nullopt;
        value = *result;
        break;
      }
      // A failure step ends the run with nothing, even in a balanced expression.
      case StepKind::kFailure:
        return std::nullopt;
    }
    values[top++] = step.negated ? -value : value;
  }
  // Each step pushes one value, so `top` is 0 only when there were no steps, and that case gives
  // 0.
  return top == 0 ? 0 : values[top - 1];
}

// The steps run as the evaluator's computation runs them, stopping at the first that fails.
std::optional<double> CompiledExpression::RunOnStack(std::span<const double> openOperands, ValueStack& stack) const {
  // The stack is the caller's and may hold earlier values, so it is cleared first.
  stack.Clear();
  for (const Step& step : steps_) {
    std::optional<double> value;
    switch (step.kind) {
      case StepKind::kConstant:
      case StepKind::kOpenOperand:
        value = OperandOf(step, openOperands);
        break;
      case StepKind::kOperator: {
        const double b = stack.Pop();
        const double a = stack.Pop();
        value = ApplyOperator(step.op, a, b);
        break;
      }
      case StepKind::kFunction:
        value = step.function(stack.Pop());
        break;
      case StepKind::kFailure:
        // `value` stays empty, so the check below returns nothing.
        break;
    }
    // A push that the stack refuses also ends the run with nothing.
    if (!value || !stack.Push(step.negated ? -*value : *value)) return std::nullopt;
  }
  return stack.Pop();
}

}  // namespace zelta
