// Keyword tests at the start of a line, without a call per character. The keywords are written
// in ASCII capitals, blanks and signs; in code page 1251 only an ASCII letter upper-cases to an
// ASCII capital, so comparing each byte with the keyword's byte or its small letter is the same
// test as upper-casing the text first.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelta {

// True when the text, upper-cased, begins with `keyword` (ASCII capitals and other ASCII signs).
constexpr bool StartsWithKeyword(std::string_view text, std::string_view keyword) {
  if (text.size() < keyword.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i) {
    const char k = keyword[i];
    const bool capital = k >= 'A' && k <= 'Z';
    if (text[i] != k && !(capital && text[i] == static_cast<char>(k + ('a' - 'A')))) return false;
  }
  return true;
}

// True when the word, upper-cased, is `keyword`.
constexpr bool IsKeyword(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() && StartsWithKeyword(word, keyword);
}

}  // namespace zelta
