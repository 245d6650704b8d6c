/*
 * Reads the longest number at the start of a text, with blanks anywhere in it skipped, and never
 * fails. BlankSkippingReader hands out characters past blanks, the copy functions build a plain
 * form such as "-12.5e3", and std::from_chars reads it. When that form is out of range,
 * PlainNumberTooLarge chooses between a signed zero and the largest double.
 */
#include <cfloat>
#include <charconv>
#include <string>

#include "numbers/number_conversions.h"
#include "numbers/number_reading.h"

namespace zelta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads characters of the text with the blanks skipped.
class BlankSkippingReader {
 public:
  explicit BlankSkippingReader(std::string_view text) : text_(text) {}
  char Peek() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
    return position_ < text_.size() ? text_[position_] : '\0';
  }
  void Skip() { ++position_; }
  std::size_t position() const { return position_; }
  void Rewind(std::size_t position) { position_ = position; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

int CopyDigits(BlankSkippingReader& reader, std::string& out) {
  int count = 0;
  for (char c = reader.Peek(); IsDigit(c); c = reader.Peek(), ++count) {
    out += c;
    reader.Skip();
  }
  return count;
}

// Appends an exponent ("e", optional sign, digits) when one follows; nothing otherwise.
void CopyExponent(BlankSkippingReader& reader, std::string& out) {
  const char marker = reader.Peek();
  // An "e" without digits, as in "12e+x", is taken back: the output and the reader position return
  // to where they were, so the number is 12.
  if (marker != 'e' && marker != 'E') return;
  const std::size_t start = reader.position();
  const std::size_t length = out.size();
  reader.Skip();
  out += 'e';
  if (const char sign = reader.Peek(); sign == '+' || sign == '-') {
    out += sign;
    reader.Skip();
  }
  if (CopyDigits(reader, out) > 0) return;
  out.resize(length);
  reader.Rewind(start);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  BlankSkippingReader reader(text);
  std::string number;
  // A plus sign is dropped because std::from_chars does not accept one.
  if (const char sign = reader.Peek(); sign == '+' || sign == '-') {
    if (sign == '-') number += '-';
    reader.Skip();
  }
  int digits = CopyDigits(reader, number);
  if (reader.Peek() == '.') {
    number += '.';
    reader.Skip();
    digits += CopyDigits(reader, number);
  }
  // A sign or point without any digit, as in "-." or "abc", gives 0.
  if (digits == 0) return 0;
  CopyExponent(reader, number);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc::result_out_of_range) return value;
  const bool negative = number[0] == '-';
  // A magnitude too small for a double keeps its written sign as a zero.
  if (!PlainNumberTooLarge(number)) return negative ? -0.0 : 0.0;
  return negative ? -DBL_MAX : DBL_MAX;
}

}  // namespace zelta
