/*
 * Drives the shared PostfixParser with one of two sinks: PostfixWriter renders the steps as text
 * for Postfix, and Computation evaluates them on the evaluator's value stack for Evaluate. Each
 * call parses the stored infix text again.
 */
#include "interpreter/core/evaluator/expression_evaluator.h"

#include "interpreter/core/evaluator/postfix_parser.h"

namespace zelta {
namespace {

// Writes the postfix steps as text.
class PostfixWriter {
 public:
  bool Operand(std::string_view token, bool negated) { return Write(token, negated); }
  bool Operator(char op) { return Write({&op, 1}, false); }
  bool Function(std::string_view name, PostfixFunction, bool negated) { return Write(name, negated); }
  std::string text;

 private:
  bool Write(std::string_view token, bool negated) {
    if (negated) text += '-';
    text += token;
    text += ' ';
    return true;
  }
};

// Runs the postfix steps on the value stack as the parser hands them over; stops at the first
// step that fails.
class Computation {
 public:
  Computation(ValueStack& stack, const RegionalSettings& settings) : stack_(stack), settings_(settings) {}

  bool Operand(std::string_view token, bool negated) {
    const std::optional<double> value = OperandValue(token, settings_);
    // A token that is no number, or a push that the stack refuses, marks the computation failed
    // and stops the parse.
    return Succeeds(value && stack_.Push(negated ? -*value : *value));
  }
  bool Operator(char op) {
    // The right operand is on top, so it is popped first: "8 2 /" gives a = 8 and b = 2.
    const double b = stack_.Pop();
    const double a = stack_.Pop();
    const std::optional<double> result = ApplyOperator(op, a, b);
    return Succeeds(result && stack_.Push(*result));
  }
  bool Function(std::string_view, PostfixFunction function, bool negated) {
    const std::optional<double> result = function(stack_.Pop());
    return Succeeds(result && stack_.Push(negated ? -*result : *result));
  }
  bool failed() const { return failed_; }

 private:
  bool Succeeds(bool succeeded) {
    // failed_ reflects only the latest step, but the parser stops at the first false, so that step
    // is the failing one.
    failed_ = !succeeded;
    return succeeded;
  }

  ValueStack& stack_;
  const RegionalSettings& settings_;
  bool failed_ = false;
};

}  // namespace

CExpressionEvaluator::CExpressionEvaluator(const RegionalSettings& settings) : settings_(settings) {}

void CExpressionEvaluator::SetExpression(std::string_view infix) {
  expression_.assign(infix);
  hasExpression_ = true;
}

std::string CExpressionEvaluator::Postfix() const {
  PostfixWriter writer;
  if (!hasExpression_) return {};
  std::string lowered;
  // A local buffer keeps Postfix const; the writer copies each token into its text, so the buffer
  // may go afterwards.
  PostfixParser<PostfixWriter>(expression_, lowered, writer).Run();
  return std::move(writer.text);
}

double CExpressionEvaluator::Evaluate() {
  valueStack_.Clear();
  Computation computation(valueStack_, settings_);
  if (hasExpression_) PostfixParser<Computation>(expression_, lowered_, computation).Run();
  failed_ = computation.failed();
  // After a failure the stack may hold partial values, so 0 is returned instead of popping.
  return failed_ ? 0 : valueStack_.Pop();
}

}  // namespace zelta
