// The numeric expression evaluator: infix text -> postfix text (recursive descent) -> a value
// computed on a stack of doubles. Failure is reported by a flag, never by an exception.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter/evaluator/expression_scanner.h"
#include "text/regional_settings.h"

namespace zelta {

class CExpressionEvaluator {
 public:
  // Numbers are read with the regional decimal separator; settings must outlive the evaluator.
  explicit CExpressionEvaluator(const RegionalSettings& settings);

  // Stores the infix text and parses it into a fresh postfix text. Parsing never fails.
  void SetExpression(std::string_view infix);
  const std::string& Expression() const { return expression_; }
  // Tokens in evaluation order, each followed by one blank.
  const std::string& Postfix() const { return postfix_; }
  // The value of the postfix text; 0 when it fails.
  double Evaluate();
  // Whether the last Evaluate failed.
  bool Failed() const { return failed_; }

 private:
  static constexpr int kStackSlots = 201;

  void Normalise();
  void Advance();
  void ParseExpression(int depth);
  void ParseTerm(int depth);
  void ParseFactor(int depth);
  void AppendOperand(std::string_view token, bool negated);
  void AppendOperator(char op);
  double Fail();
  bool Compute(std::string_view token);
  bool Push(double value);
  double Pop();

  const RegionalSettings& settings_;
  std::string expression_;
  std::string normalised_;
  std::string postfix_;
  // An operand that the postfix text cannot carry (the empty token, an operator character, a
  // group or function nested too deeply): such a text reads as something else, so it fails.
  bool postfixUnreadable_ = false;
  ExpressionScanner scanner_;
  std::string_view currentToken_;
  std::array<double, kStackSlots> valueStack_{};
  int16_t stackCount_ = 0;
  bool failed_ = false;
};

}  // namespace zelta
