/*
 * Reads a number written in the regional format by first copying it into the plain form that
 * std::from_chars takes. ReadDouble trims the text and lets PlainNumberWriter drop the plus sign
 * and group separators, turn the decimal separator into "." and check the shape; then it reads the
 * copy. PlainNumberTooLarge tells an overflow from an underflow. The writer puts characters into a
 * BufferOut on the stack for short texts or a GrowingOut string for long ones, and stops at the
 * first character that breaks the shape.
 */
#include "numbers/number_reading.h"

#include <charconv>
#include <string>
#include <system_error>

#include "text/trim.h"

namespace zelta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the plain form is written: a buffer known to be long enough, or a string that grows as far
// as the text stays a number (a long text that is no number then costs only its first characters).
struct BufferOut {
  char* next;
  void Put(char c) { *next++ = c; }
};
struct GrowingOut {
  std::string& text;
  void Put(char c) { text.push_back(c); }
};

// Copies the number in the plain form that std::from_chars reads ("-123.45e6": point, no
// groups, no plus sign).
template <typename Out>
class PlainNumberWriter {
 public:
  PlainNumberWriter(std::string_view text, const RegionalSettings& settings, Out out)
      : text_(text), settings_(settings), out_(out) {}

  // False when the text is no number.
  bool Write();
  std::size_t length() const { return length_; }

 private:
  void Put(char c) {
    out_.Put(c);
    ++length_;
  }
  bool AtGroupSeparator() const;
  void CopyDigits(bool wholePart);
  bool CopyExponent();

  std::string_view text_;
  const RegionalSettings& settings_;
  Out out_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  int digits_ = 0;
};

template <typename Out>
bool PlainNumberWriter<Out>::AtGroupSeparator() const {
  const std::string& group = settings_.groupSeparator;
  // A group separator that starts with the decimal separator is ignored, so that character always
  // means the decimal point.
  if (group.empty() || group[0] == settings_.decimalSeparator) return false;
  // A group counts only between two digits: with a blank as group separator, "1 234" is 1234 while
  // "1 x" is no number.
  if (position_ == 0 || !IsDigit(text_[position_ - 1])) return false;
  if (text_.substr(position_, group.size()) != group) return false;
  const std::size_t after = position_ + group.size();
  return after < text_.size() && IsDigit(text_[after]);
}

template <typename Out>
void PlainNumberWriter<Out>::CopyDigits(bool wholePart) {
  while (position_ < text_.size()) {
    const char c = text_[position_];
    if (IsDigit(c)) {
      Put(c);
      ++digits_;
      ++position_;
    } else if (wholePart && AtGroupSeparator()) {
      position_ += settings_.groupSeparator.size();
    } else {
      return;
    }
  }
}

template <typename Out>
bool PlainNumberWriter<Out>::CopyExponent() {
  Put('e');
  ++position_;
  if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) Put(text_[position_++]);
  const std::size_t first = position_;
  for (; position_ < text_.size() && IsDigit(text_[position_]); ++position_) Put(text_[position_]);
  return position_ > first;
}

template <typename Out>
bool PlainNumberWriter<Out>::Write() {
  if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
    if (text_[position_] == '-') Put('-');
    ++position_;
  }
  CopyDigits(true);
  if (position_ < text_.size() && text_[position_] == settings_.decimalSeparator) {
    Put('.');
    ++position_;
    CopyDigits(false);
  }
  // At least one digit must come before or after the separator: ",5" reads as 0.5 when "," is the
  // separator, but "," or "-" alone is no number.
  if (digits_ == 0) return false;
  if (position_ < text_.size() && (text_[position_] == 'e' || text_[position_] == 'E')) {
    if (!CopyExponent()) return false;
  }
  // Anything left after the number, such as "12abc" or a second separator, makes the whole text no
  // number.
  return position_ == text_.size();
}

constexpr std::size_t kInlineLength = 96;

}  // namespace

bool PlainNumberTooLarge(std::string_view plain) {
  // Decimal exponent of the leading significant digit plus one, from the digits...
  long magnitude = 0;
  bool significant = false;
  bool fraction = false;
  std::size_t i = 0;
  for (; i < plain.size() && plain[i] != 'e'; ++i) {
    const char c = plain[i];
    if (c == '.') fraction = true;
    if (!IsDigit(c)) continue;
    significant = significant || c != '0';
    // The magnitude counts whole digits from the first significant one, minus each zero between
    // the point and that digit: "123.4" gives 3, "0.004" gives -2.
    if (!fraction && significant) ++magnitude;
    if (fraction && !significant) --magnitude;
  }
  // ... plus the written exponent, held within a range that cannot overflow.
  long exponent = 0;
  const bool negative = i + 1 < plain.size() && plain[i + 1] == '-';
  for (++i; i < plain.size(); ++i) {
    // Once the exponent reaches 1000000, further digits are not added; that is still far beyond
    // any double exponent, which is enough to decide the sign of the sum.
    if (IsDigit(plain[i]) && exponent < 1000000) exponent = exponent * 10 + (plain[i] - '0');
  }
  // "123.4e306" gives 3 + 306 > 0, too large; "0.004e-400" gives -402, too small.
  return magnitude + (negative ? -exponent : exponent) > 0;
}

NumberReading ReadDouble(std::string_view text, const RegionalSettings& settings) {
  const std::string_view number = Trim(text);
  char inlineBuffer[kInlineLength];
  std::string longBuffer;
  const char* out = inlineBuffer;
  std::size_t length = 0;
  // Each text character becomes at most one output character, so a text of up to 96 characters
  // fits the inline buffer.
  if (number.size() <= kInlineLength) {
    PlainNumberWriter writer(number, settings, BufferOut{inlineBuffer});
    if (!writer.Write()) return {NumberStatus::kNotANumber, 0};
    length = writer.length();
  } else {
    PlainNumberWriter writer(number, settings, GrowingOut{longBuffer});
    if (!writer.Write()) return {NumberStatus::kNotANumber, 0};
    out = longBuffer.data();
    length = writer.length();
  }
  double value = 0;
  const auto [end, error] = std::from_chars(out, out + length, value);
  if (error == std::errc::result_out_of_range) {
    if (PlainNumberTooLarge({out, length})) return {NumberStatus::kOutOfRange, 0};
    // An underflow still reads as a number: zero with the written sign.
    return {NumberStatus::kNumber, out[0] == '-' ? -0.0 : 0.0};
  }
  if (error != std::errc() || end != out + length) return {NumberStatus::kNotANumber, 0};
  return {NumberStatus::kNumber, value};
}

}  // namespace zelta
