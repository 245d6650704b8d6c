// Reading a text as a number in the user's regional number format, without exceptions, so that
// hot paths (the expression evaluator, the "is it a number" test) pay nothing for a plain word.
#pragma once

#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

enum class NumberStatus { kNumber, kNotANumber, kOutOfRange };

struct NumberReading {
  NumberStatus status;
  double value;  // 0 unless status is kNumber
};

// Blanks around, an optional sign, digits with the regional group separator between digits of
// the whole part, the regional decimal separator, an optional exponent ("e" or "E", optional
// sign, digits). A magnitude too small for a double reads as 0; one too large is out of range.
NumberReading ReadDouble(std::string_view text, const RegionalSettings& settings);

// For a plain number text ("-123.45e6") that std::from_chars found out of range: whether it is
// too large, rather than too small, for a double.
bool PlainNumberTooLarge(std::string_view plain);

}  // namespace zelta
