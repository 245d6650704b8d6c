/*
 * Conversions built on ReadDouble that throw NumberedError: kTypeMismatch when the text holds no
 * number, kOverflow when the value does not fit the target. Integers take the exact
 * PlainWholeNumber path when they can, otherwise the double rounded by std::nearbyint, and are
 * checked against the target's range before the cast.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numbers/number_conversions.h"
#include "numbers/number_reading.h"
#include "numbers/value_numbers.h"
#include "platform/error_numbers.h"

namespace zelta {
namespace {

// Half of the last place of FLT_MAX beyond it: from there a double rounds to infinity as a single.
constexpr double kSingleOverflow = FLT_MAX + 0x1p103;

// std::nearbyint in the default rounding mode rounds an exact half to the even neighbour.
template <typename Integer>
Integer RoundToInteger(std::string_view text, const RegionalSettings& settings) {
  const std::optional<int64_t> plain = PlainWholeNumber(text);
  const double rounded = plain ? static_cast<double>(*plain) : std::nearbyint(TextToDouble(text, settings));
  // "32767.5" rounds to 32768, the even neighbour, and so reports an overflow for int16_t rather
  // than being cast out of range.
  if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max()) {
    throw NumberedError(kOverflow, {});
  }
  return static_cast<Integer>(rounded);
}

}  // namespace

double TextToDouble(std::string_view text, const RegionalSettings& settings) {
  const NumberReading reading = ReadDouble(text, settings);
  if (reading.status == NumberStatus::kNotANumber) throw NumberedError(kTypeMismatch, {});
  if (reading.status == NumberStatus::kOutOfRange) throw NumberedError(kOverflow, {});
  return reading.value;
}

bool FitsInSingle(double value) { return std::fabs(value) < kSingleOverflow; }

bool IsNumber(std::string_view text, const RegionalSettings& settings) {
  return ReadDouble(text, settings).status == NumberStatus::kNumber;
}

int16_t TextToInteger(std::string_view text, const RegionalSettings& settings) {
  return RoundToInteger<int16_t>(text, settings);
}

int32_t TextToLong(std::string_view text, const RegionalSettings& settings) {
  return RoundToInteger<int32_t>(text, settings);
}

float TextToSingle(std::string_view text, const RegionalSettings& settings) {
  const double value = TextToDouble(text, settings);
  if (!FitsInSingle(value)) throw NumberedError(kOverflow, {});
  return static_cast<float>(value);
}

}  // namespace zelta
