/*
 * Converts between code page 1251 and UTF-8 by copying each ASCII run unchanged and converting the
 * single non-ASCII byte or UTF-8 sequence after it through the code point tables in
 * cp1251_code_points.h.
 */
#include "text/cp1251_codec.h"

#include "text/cp1251_code_points.h"

namespace zelta {
namespace {

// Three bytes at most, enough for every code point of the code page, all below U+10000. U+0410
// becomes D0 90: 0x410 >> 6 is 0x10, giving 0xC0|0x10, then 0x80|0x10.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the run of ASCII bytes at the text's start: the same bytes in both encodings.
size_t AsciiRunLength(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

}  // namespace

char32_t Cp1251ToUnicode(char c) { return cp1251::CodePointOf(static_cast<unsigned char>(c)); }

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Cyrillic bytes take two UTF-8 bytes and some punctuation takes three, so this size is only a
  // first guess.
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size();) {
    const size_t plain = AsciiRunLength(text.substr(i));
    out.append(text, i, plain);
    i += plain;
    if (i < text.size()) AppendUtf8(out, Cp1251ToUnicode(text[i++]));
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t plain = AsciiRunLength(text.substr(i));
    out.append(text, i, plain);
    i += plain;
    // DecodeUtf8 moves i past the whole sequence. Code points missing from the code page, and
    // U+FFFD from a malformed sequence, become '?'.
    if (i < text.size()) out += static_cast<char>(cp1251::ByteOf(cp1251::DecodeUtf8(text, i)).value_or('?'));
  }
  return out;
}

}  // namespace zelta
