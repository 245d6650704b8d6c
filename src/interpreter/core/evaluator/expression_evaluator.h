// The numeric expression evaluator: infix text -> postfix steps (recursive descent) -> a value
// computed on a stack of doubles. Failure is reported by a flag, never by an exception.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/core/evaluator/value_stack.h"
#include "text/regional_settings.h"

namespace zelta {

class CExpressionEvaluator {
 public:
  // Numbers are read with the regional decimal separator; settings must outlive the evaluator.
  explicit CExpressionEvaluator(const RegionalSettings& settings);

  // Stores the infix text. Parsing never fails.
  void SetExpression(std::string_view infix);
  const std::string& Expression() const { return expression_; }
  // The postfix form as text: tokens in evaluation order, each followed by one blank.
  std::string Postfix() const;
  // The value of the expression, computed step by step as it is parsed; 0 when it fails.
  double Evaluate();
  // Whether the last Evaluate failed.
  bool Failed() const { return failed_; }

 private:
  const RegionalSettings& settings_;
  std::string expression_;
  bool hasExpression_ = false;
  std::string lowered_;  // the scanner's lower-cased tokens
  ValueStack valueStack_;
  bool failed_ = false;
};

}  // namespace zelta
