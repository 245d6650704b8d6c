// Whether an assignment's right-hand side reads as a number: an optional sign, digits, an
// optional decimal separator (the regional one) with more digits, an optional exponent.
#pragma once

#include <string_view>

namespace zelta {

bool IsNumericText(std::string_view text, char decimalSeparator);

}  // namespace zelta
