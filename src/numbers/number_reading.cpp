#include "numbers/number_reading.h"

#include <charconv>
#include <string>
#include <system_error>

#include "text/trim.h"

namespace zelta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the number in the plain form that std::from_chars reads ("-123.45e6": point, no
// groups, no plus sign).
class PlainNumberWriter {
 public:
  PlainNumberWriter(std::string_view text, const RegionalSettings& settings)
      : text_(text), settings_(settings) {}

  // Writes into out (at least text.size() characters); false when the text is no number.
  bool Write(char* out);
  std::size_t length() const { return length_; }

 private:
  bool AtGroupSeparator() const;
  void CopyDigits(char* out, bool wholePart);
  bool CopyExponent(char* out);

  std::string_view text_;
  const RegionalSettings& settings_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  int digits_ = 0;
};

bool PlainNumberWriter::AtGroupSeparator() const {
  const std::string& group = settings_.groupSeparator;
  if (group.empty() || group[0] == settings_.decimalSeparator) return false;
  if (position_ == 0 || !IsDigit(text_[position_ - 1])) return false;
  if (text_.substr(position_, group.size()) != group) return false;
  const std::size_t after = position_ + group.size();
  return after < text_.size() && IsDigit(text_[after]);
}

void PlainNumberWriter::CopyDigits(char* out, bool wholePart) {
  while (position_ < text_.size()) {
    const char c = text_[position_];
    if (IsDigit(c)) {
      out[length_++] = c;
      ++digits_;
      ++position_;
    } else if (wholePart && AtGroupSeparator()) {
      position_ += settings_.groupSeparator.size();
    } else {
      return;
    }
  }
}

bool PlainNumberWriter::CopyExponent(char* out) {
  out[length_++] = 'e';
  ++position_;
  if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
    out[length_++] = text_[position_++];
  }
  const std::size_t first = position_;
  for (; position_ < text_.size() && IsDigit(text_[position_]); ++position_) {
    out[length_++] = text_[position_];
  }
  return position_ > first;
}

bool PlainNumberWriter::Write(char* out) {
  if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
    if (text_[position_] == '-') out[length_++] = '-';
    ++position_;
  }
  CopyDigits(out, true);
  if (position_ < text_.size() && text_[position_] == settings_.decimalSeparator) {
    out[length_++] = '.';
    ++position_;
    CopyDigits(out, false);
  }
  if (digits_ == 0) return false;
  if (position_ < text_.size() && (text_[position_] == 'e' || text_[position_] == 'E')) {
    if (!CopyExponent(out)) return false;
  }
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
    if (!fraction && significant) ++magnitude;
    if (fraction && !significant) --magnitude;
  }
  // ... plus the written exponent, held within a range that cannot overflow.
  long exponent = 0;
  const bool negative = i + 1 < plain.size() && plain[i + 1] == '-';
  for (++i; i < plain.size(); ++i) {
    if (IsDigit(plain[i]) && exponent < 1000000) exponent = exponent * 10 + (plain[i] - '0');
  }
  return magnitude + (negative ? -exponent : exponent) > 0;
}

NumberReading ReadDouble(std::string_view text, const RegionalSettings& settings) {
  const std::string_view number = Trim(text);
  char inlineBuffer[kInlineLength];
  std::string longBuffer;
  char* out = inlineBuffer;
  if (number.size() > kInlineLength) {
    longBuffer.resize(number.size());
    out = longBuffer.data();
  }
  PlainNumberWriter writer(number, settings);
  if (!writer.Write(out)) return {NumberStatus::kNotANumber, 0};
  double value = 0;
  const auto [end, error] = std::from_chars(out, out + writer.length(), value);
  if (error == std::errc::result_out_of_range) {
    if (PlainNumberTooLarge({out, writer.length()})) return {NumberStatus::kOutOfRange, 0};
    return {NumberStatus::kNumber, out[0] == '-' ? -0.0 : 0.0};
  }
  if (error != std::errc() || end != out + writer.length()) return {NumberStatus::kNotANumber, 0};
  return {NumberStatus::kNumber, value};
}

}  // namespace zelta
