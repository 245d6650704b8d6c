/*
 * Writes numbers as text in the regional format. NumberToText and SingleToText take the shortest
 * round-trip digits from std::to_chars, parse them into DecimalDigits, and write them in plain or
 * exponent form with the regional decimal separator. WholeNumberToText writes a 64-bit integer two
 * digits at a time.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/number_conversions.h"

namespace zelta {
namespace {

// A finite, non-zero number as its significant digits (no trailing zeros) and the decimal
// exponent of the first digit: 1234.5 is "12345" and 3.
struct DecimalDigits {
  bool negative = false;
  char digits[24] = {};
  int count = 0;
  int exponent = 0;
};

// Fills digits from std::to_chars scientific output ("-1.2345e+03").
void TakeScientific(const char* first, const char* last, DecimalDigits& result) {
  const char* p = first;
  result.negative = *p == '-';
  if (result.negative) ++p;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') result.digits[result.count++] = *p;
  }
  // The "e" and a "+" are skipped because std::from_chars for integers reads a "-" but no "+".
  std::from_chars(p + 1 + (p[1] == '+'), last, result.exponent);
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
}

// The shortest digits that read back as value; when that needs more than maxDigits, the value
// rounded to maxDigits.
template <typename Number>
DecimalDigits ShortestDigits(Number value, int maxDigits) {
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  DecimalDigits result;
  TakeScientific(text, end, result);
  if (result.count <= maxDigits) return result;
  // A precision of maxDigits - 1 after the point keeps maxDigits significant digits: 0.1 + 0.2
  // needs 17 digits, and at 15 it becomes 3.00000000000000e-01, trimmed to "3".
  end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, maxDigits - 1).ptr;
  result = DecimalDigits();
  TakeScientific(text, end, result);
  return result;
}

void AppendPlain(const DecimalDigits& number, char separator, std::string& out) {
  // 0.00123 has digits "123" and exponent -3: "0", the separator, two zeros, then the digits give
  // "0,00123".
  if (number.exponent < 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-number.exponent - 1), '0');
    out.append(number.digits, number.count);
    return;
  }
  const int whole = number.exponent + 1;
  // Missing whole digits are written as zeros: "12" with exponent 3 writes "1200"; "125" with
  // exponent 1 writes "12,5".
  for (int i = 0; i < whole; ++i) out += i < number.count ? number.digits[i] : '0';
  if (number.count <= whole) return;
  out += separator;
  out.append(number.digits + whole, number.count - whole);
}

void AppendExponentForm(const DecimalDigits& number, char separator, std::string& out) {
  out += number.digits[0];
  if (number.count > 1) {
    out += separator;
    out.append(number.digits + 1, number.count - 1);
  }
  out += 'E';
  out += number.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(number.exponent);
  // The exponent has at least two digits, as in "1E-05".
  if (magnitude < 10) out += '0';
  char exponent[8];
  out.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, magnitude).ptr);
}

constexpr int kSmallestPlainExponent = -4;

template <typename Number>
std::string WriteNumber(Number value, int maxDigits, const RegionalSettings& settings) {
  // Negative zero also compares equal to 0 and is written "0".
  if (value == 0) return "0";
  // Infinity and NaN are written by std::to_chars as "inf", "-inf" or "nan", which fit the eight
  // characters.
  if (!std::isfinite(value)) {
    char text[8];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  }
  const DecimalDigits number = ShortestDigits(value, maxDigits);
  std::string out;
  if (number.negative) out += '-';
  // Exponent form is used below 10^-4 and from 10^maxDigits up: 0.0001 is "0,0001", 0.00001 is
  // "1E-05", and 1e15 as a double is "1E+15".
  if (number.exponent < kSmallestPlainExponent || number.exponent >= maxDigits) {
    AppendExponentForm(number, settings.decimalSeparator, out);
  } else {
    AppendPlain(number, settings.decimalSeparator, out);
  }
  return out;
}

}  // namespace

std::string NumberToText(double value, const RegionalSettings& settings) {
  return WriteNumber(value, 15, settings);
}

std::string SingleToText(float value, const RegionalSettings& settings) {
  return WriteNumber(value, 7, settings);
}

// Written from the last digit back, two digits at a time: loop counters and sums are written on
// every pass of a loop.
std::string WholeNumberToText(int64_t value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char text[24];
  char* first = text + sizeof text;
  // The magnitude is negated as unsigned, so even the smallest int64_t gets one without overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  while (magnitude >= 100) {
    // The pair offset is twice the two-digit remainder: 1234 writes "34", then "12".
    const size_t pair = static_cast<size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--first = kPairs[pair + 1];
    *--first = kPairs[pair];
  }
  if (magnitude >= 10) {
    const size_t pair = static_cast<size_t>(magnitude) * 2;
    *--first = kPairs[pair + 1];
    *--first = kPairs[pair];
  } else {
    *--first = static_cast<char>('0' + magnitude);
  }
  if (value < 0) *--first = '-';
  return std::string(first, text + sizeof text);
}

}  // namespace zelta
