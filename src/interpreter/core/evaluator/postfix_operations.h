// The operators, functions and constants of postfix evaluation. Each operation gives no value
// when it fails (division by zero, no real result, a result beyond the number's range).
#pragma once

#include <optional>
#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

// "+", "-", "*", "/", "%" or "^"; nothing for any other operator.
std::optional<double> ApplyOperator(char op, double a, double b);

using PostfixFunction = std::optional<double> (*)(double);
// "sin", "cos", "tan", "atn" (in degrees, in single precision), "exp", "log"; nullptr otherwise.
PostfixFunction FindFunction(std::string_view name);

// "pi" and "e".
std::optional<double> ConstantValue(std::string_view name);

// The value of an operand token (lower-cased); nothing when it is no number and no constant (the
// empty token, an operator, a word, a group or function nested too deeply).
std::optional<double> OperandValue(std::string_view token, const RegionalSettings& settings);

}  // namespace zelta
