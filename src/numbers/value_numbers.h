// Numbers in values, with a short way for the commonest case: a whole number of up to 15 digits
// reads and writes the same in every regional format, so the general conversions are needed only
// for the others. The results are those of IsNumber, TextToDouble and NumberToText.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

// The value of an optional "-" and 1 to 15 digits, which every reading reads exactly as this;
// nothing for any other text.
std::optional<int64_t> PlainWholeNumber(std::string_view text);
// The largest whole number whose digits computing leaves exactly as they are written.
constexpr int64_t kLargestKeptWhole = 999'999'999;
// The value of 1 to 9 digits without a leading 0, which computing leaves as they are written;
// nothing for any other text.
std::optional<int64_t> KeptWholeNumber(std::string_view text);
bool HoldsNumber(std::string_view text, const RegionalSettings& settings);
// The number a text holds; nothing when it holds none.
std::optional<double> NumberIn(std::string_view text, const RegionalSettings& settings);
std::string NumberText(double value, const RegionalSettings& settings);
// The whole number whose plain digits NumberText writes for value (in every regional format);
// nothing when it writes value otherwise. Within the plain limit the conversion to a whole
// number is exact, so a value that converts back to itself has no fraction (as std::trunc would
// tell, without a call). Zero of either sign is written "0".
inline std::optional<int64_t> WrittenAsWhole(double value) {
  constexpr double kPlainLimit = 1e15;
  if (!(value < kPlainLimit && value > -kPlainLimit)) return std::nullopt;
  const auto whole = static_cast<int64_t>(value);
  if (static_cast<double>(whole) != value) return std::nullopt;
  return whole;
}

}  // namespace zelta
