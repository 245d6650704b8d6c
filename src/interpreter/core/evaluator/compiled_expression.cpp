#include "interpreter/core/evaluator/compiled_expression.h"

#include <charconv>
#include <string>

#include "interpreter/core/evaluator/postfix_parser.h"

namespace zelta {

// Keeps the parser's steps, working out every operand that is written in the text.
class StepRecorder {
 public:
  StepRecorder(std::vector<CompiledExpression::Step>& steps, const RegionalSettings& settings)
      : steps_(steps), settings_(settings) {}

  bool Operand(std::string_view token, bool negated) {
    using Kind = CompiledExpression::StepKind;
    if (!token.empty() && token[0] == CompiledExpression::kOpenOperand) {
      uint32_t number = 0;
      std::from_chars(token.data() + 1, token.data() + token.size(), number);
      steps_.push_back({Kind::kOpenOperand, negated, '\0', number});
      return true;
    }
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
  PostfixParser<StepRecorder>(infix, lowered, recorder).Run();
  return compiled;
}

// The steps run as the evaluator's computation runs them, stopping at the first that fails.
std::optional<double> CompiledExpression::Run(std::span<const double> openOperands, ValueStack& stack) const {
  stack.Clear();
  for (const Step& step : steps_) {
    std::optional<double> value;
    switch (step.kind) {
      case StepKind::kConstant:
        value = step.constant;
        break;
      case StepKind::kOpenOperand:
        if (step.openOperand < openOperands.size()) value = openOperands[step.openOperand];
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
        break;
    }
    if (!value || !stack.Push(step.negated ? -*value : *value)) return std::nullopt;
  }
  return stack.Pop();
}

}  // namespace zelta
