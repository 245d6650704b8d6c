// The operators, functions and constants of postfix evaluation. Each operation gives no value
// when it fails (division by zero, no real result, a result beyond the number's range).
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

// "/", "%" or "^"; nothing for any other operator.
std::optional<double> ApplyDividingOrPowerOperator(char op, double a, double b);

// "+", "-", "*", "/", "%" or "^"; nothing for any other operator. Sums and products, which most
// expressions are made of, are worked out here where they are used.
inline std::optional<double> ApplyOperator(char op, double a, double b) {
  double result = 0;
  switch (op) {
    case '+': result = a + b; break;
    case '-': result = a - b; break;
    case '*': result = a * b; break;
    default: return ApplyDividingOrPowerOperator(op, a, b);
  }
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

using PostfixFunction = std::optional<double> (*)(double);
// "sin", "cos", "tan", "atn" (in degrees, in single precision), "exp", "log"; nullptr otherwise.
PostfixFunction FindFunction(std::string_view name);

// "pi" and "e".
std::optional<double> ConstantValue(std::string_view name);

// The value of an operand token (lower-cased); nothing when it is no number and no constant (the
// empty token, an operator, a word, a group or function nested too deeply).
std::optional<double> OperandValue(std::string_view token, const RegionalSettings& settings);

}  // namespace zelta
