// Conversions between texts and numbers, in the user's regional number format. The reading
// conversions throw NumberedError: kTypeMismatch for a text that is no number, kOverflow for a
// number outside the target's range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

// The integer conversions round to the nearest whole number, an exact half to the even one.
int16_t TextToInteger(std::string_view text, const RegionalSettings& settings);
int32_t TextToLong(std::string_view text, const RegionalSettings& settings);
float TextToSingle(std::string_view text, const RegionalSettings& settings);
double TextToDouble(std::string_view text, const RegionalSettings& settings);
// Whether TextToDouble would succeed; the empty text is no number.
bool IsNumber(std::string_view text, const RegionalSettings& settings);
// Whether a double rounds to a finite single-precision number.
bool FitsInSingle(double value);

// The shortest text that reads back as the same number (at most 15 significant digits for a
// double, 7 for a single), with the regional decimal separator and no grouping; exponent form
// ("1,5E+20", "1E-05") from 10^15 (10^7 for a single) up and below 10^-4.
std::string NumberToText(double value, const RegionalSettings& settings);
std::string SingleToText(float value, const RegionalSettings& settings);
std::string WholeNumberToText(int64_t value);

// The longest beginning of the text that forms a number: optional sign, digits, at most one "."
// (always the point), optional exponent; blanks inside are skipped. 0 when there is none; a
// magnitude beyond the double range gives the largest double of that sign. Never fails.
double LeadingNumber(std::string_view text);

}  // namespace zelta
