// Telling UTF-8 text from code page 1251 text, for files that may hold either.
#pragma once

#include <optional>
#include <string_view>

namespace zelta {

// Whether `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) holding at least one multi-byte sequence. Code page 1251 text with Cyrillic letters
// almost never is: its letters are the bytes 0xC0..0xFF, which UTF-8 allows only as the first
// byte of a sequence, followed by bytes 0x80..0xBF.
bool IsMultiByteUtf8(std::string_view bytes);

// The first character of well-formed UTF-8 text that code page 1251 lacks; nothing when it has
// every one (Utf8ToCp1251 then converts the text exactly).
std::optional<char32_t> FirstCharacterMissingFromCp1251(std::string_view utf8);

}  // namespace zelta
