// The numeric expression evaluator: infix text -> postfix steps (recursive descent) -> a value
// computed on a stack of doubles. Failure is reported by a flag, never by an exception.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/evaluator/expression_scanner.h"
#include "interpreter/evaluator/postfix_operations.h"
#include "text/regional_settings.h"

namespace zelta {

class CExpressionEvaluator {
 public:
  // Numbers are read with the regional decimal separator; settings must outlive the evaluator.
  explicit CExpressionEvaluator(const RegionalSettings& settings);

  // Stores the infix text and parses it into fresh postfix steps. Parsing never fails.
  void SetExpression(std::string_view infix);
  const std::string& Expression() const { return expression_; }
  // The postfix steps as text: tokens in evaluation order, each followed by one blank.
  std::string Postfix() const;
  // The value of the postfix steps; 0 when it fails.
  double Evaluate();
  // Whether the last Evaluate failed.
  bool Failed() const { return failed_; }

 private:
  static constexpr int kStackSlots = 201;

  // One token of the postfix form. Operands are read when parsed: a number, "pi" or "e", with
  // the sign applied.
  struct Step {
    enum class Kind : uint8_t { kOperand, kOperator, kFunction };
    Kind kind;
    bool negated;
    std::string_view token;  // as the postfix text writes it, without the sign
    double value;            // an operand's value
    PostfixFunction function;
  };

  void Advance();
  void ParseExpression(int depth);
  void ParseTerm(int depth);
  void ParseFactor(int depth);
  void AppendOperand(std::string_view token, bool negated);
  void AppendOperator(std::string_view op);
  void AppendFunction(std::string_view name, PostfixFunction function, bool negated);
  double Fail();
  bool Run(const Step& step);
  bool Push(double value);
  double Pop();

  const RegionalSettings& settings_;
  std::string expression_;
  std::string lowered_;
  std::vector<ExpressionToken> tokens_;  // views into lowered_
  std::size_t nextToken_ = 0;
  ExpressionToken currentToken_{};
  std::vector<Step> steps_;
  // Some operand is no number: evaluation fails.
  bool unreadable_ = false;
  std::array<double, kStackSlots> valueStack_{};
  int16_t stackCount_ = 0;
  bool failed_ = false;
};

}  // namespace zelta
