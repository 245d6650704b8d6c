/*
 * Checks that a whole text is a numeric literal with no blanks or group separators. Digits are
 * required before the decimal separator, after it when it appears, and after an exponent marker,
 * so "1,5e3" passes with "," while ",5", "5," and "1e" do not.
 */
#include "numbers/numeric_literal.h"

namespace zelta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Consumes one or more digits at text[i]; false when there is none.
bool SkipDigits(std::string_view text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i > start;
}

void SkipSign(std::string_view text, size_t& i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

}  // namespace

bool IsNumericText(std::string_view text, char decimalSeparator) {
  size_t i = 0;
  SkipSign(text, i);
  if (!SkipDigits(text, i)) return false;
  if (i < text.size() && text[i] == decimalSeparator) {
    ++i;
    if (!SkipDigits(text, i)) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    SkipSign(text, i);
    if (!SkipDigits(text, i)) return false;
  }
  return i == text.size();
}

}  // namespace zelta
