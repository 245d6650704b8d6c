#include "interpreter/core/evaluator/postfix_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numbers/number_conversions.h"
#include "numbers/number_reading.h"
#include "numbers/value_numbers.h"

namespace zelta {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.718282;  // as designed: these seven digits, not std::numbers::e

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Both sides rounded to 32-bit integers (halves to even); the remainder has the sign of a.
std::optional<double> Remainder(double a, double b) {
  const double whole[] = {std::nearbyint(a), std::nearbyint(b)};
  for (const double w : whole) {
    if (w < std::numeric_limits<int32_t>::min() || w > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  const auto dividend = static_cast<int32_t>(whole[0]);
  const auto divisor = static_cast<int32_t>(whole[1]);
  if (divisor == 0) return std::nullopt;
  if (divisor == -1) return 0.0;  // the one quotient that leaves the 32-bit range
  return dividend % divisor;
}

std::optional<double> Quotient(double a, double b) {
  if (b == 0) return std::nullopt;
  return Finite(a / b);
}

// x degrees rounded to single precision, through f in radians, the result rounded to single.
std::optional<double> InSingleDegrees(double x, double (*f)(double)) {
  if (!FitsInSingle(x)) return std::nullopt;
  const double radians = static_cast<float>(x) * kPi / 180;
  const double result = f(radians);
  if (!std::isfinite(result) || !FitsInSingle(result)) return std::nullopt;
  return static_cast<float>(result);
}

double Cotangent(double radians) {
  const double tangent = std::tan(radians);
  return tangent == 0 ? std::numeric_limits<double>::infinity() : 1 / tangent;
}

std::optional<double> Sine(double x) { return InSingleDegrees(x, [](double r) { return std::sin(r); }); }
std::optional<double> Cosine(double x) { return InSingleDegrees(x, [](double r) { return std::cos(r); }); }
std::optional<double> Tangent(double x) { return InSingleDegrees(x, [](double r) { return std::tan(r); }); }
// As designed: "atn" is the cotangent (1 / tan), not the arc tangent.
std::optional<double> Atn(double x) { return InSingleDegrees(x, Cotangent); }
std::optional<double> Exponential(double x) { return Finite(std::exp(x)); }
std::optional<double> Logarithm(double x) {
  if (!(x > 0)) return std::nullopt;
  return std::log(x);
}

struct NamedFunction {
  std::string_view name;
  PostfixFunction function;
};

constexpr NamedFunction kFunctions[] = {
    {"sin", Sine}, {"cos", Cosine}, {"tan", Tangent}, {"atn", Atn}, {"exp", Exponential}, {"log", Logarithm},
};

// Every function name has this length, so a token of another length is no function.
constexpr std::size_t kFunctionNameLength = kFunctions[0].name.size();
static_assert(std::ranges::all_of(kFunctions,
                                  [](const NamedFunction& entry) { return entry.name.size() == kFunctionNameLength; }));

}  // namespace

std::optional<double> ApplyDividingOrPowerOperator(char op, double a, double b) {
  switch (op) {
    case '/': return Quotient(a, b);
    case '%': return Remainder(a, b);
    case '^': return Finite(std::pow(a, b));
    default: return std::nullopt;
  }
}

PostfixFunction FindFunction(std::string_view name) {
  if (name.size() != kFunctionNameLength) return nullptr;
  for (const NamedFunction& entry : kFunctions) {
    if (entry.name == name) return entry.function;
  }
  return nullptr;
}

std::optional<double> OperandValue(std::string_view token, const RegionalSettings& settings) {
  if (const std::optional<int64_t> plain = PlainWholeNumber(token)) return static_cast<double>(*plain);
  if (const std::optional<double> constant = ConstantValue(token)) return constant;
  const NumberReading reading = ReadDouble(token, settings);
  if (reading.status != NumberStatus::kNumber) return std::nullopt;
  return reading.value;
}

std::optional<double> ConstantValue(std::string_view name) {
  if (name == "pi") return kPi;
  if (name == "e") return kE;
  return std::nullopt;
}

}  // namespace zelta
