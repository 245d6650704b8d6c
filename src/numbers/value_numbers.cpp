/*
 * Fast paths for whole numbers of up to 15 digits, tried before the regional readers and writers
 * ReadDouble and NumberToText.
 */
#include "numbers/value_numbers.h"

#include "numbers/number_conversions.h"
#include "numbers/number_reading.h"

namespace zelta {
namespace {

constexpr size_t kMaxPlainDigits = 15;

}  // namespace

std::optional<int64_t> PlainWholeNumber(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  // Fifteen digits stay below 10^15, exact in an int64_t and in a double; "-", "+5" and "1.0" give
  // nothing, and "-0" gives 0.
  if (digits.empty() || digits.size() > kMaxPlainDigits) return std::nullopt;
  int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<int64_t> KeptWholeNumber(std::string_view text) {
  // Leading zeros and a minus sign are refused, so "007" and "-5" give nothing.
  if (text.empty() || text[0] == '-' || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  const std::optional<int64_t> whole = PlainWholeNumber(text);
  return whole && *whole <= kLargestKeptWhole ? whole : std::nullopt;
}

bool HoldsNumber(std::string_view text, const RegionalSettings& settings) {
  return PlainWholeNumber(text) || IsNumber(text, settings);
}

std::optional<double> NumberIn(std::string_view text, const RegionalSettings& settings) {
  if (const auto whole = PlainWholeNumber(text)) return static_cast<double>(*whole);
  const NumberReading reading = ReadDouble(text, settings);
  if (reading.status != NumberStatus::kNumber) return std::nullopt;
  return reading.value;
}

std::string NumberText(double value, const RegionalSettings& settings) {
  // 42.0 is written "42" by the whole-number writer; 2.5 goes to NumberToText.
  if (const std::optional<int64_t> whole = WrittenAsWhole(value)) return WholeNumberToText(*whole);
  return NumberToText(value, settings);
}

}  // namespace zelta
