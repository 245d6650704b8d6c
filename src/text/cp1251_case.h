// Upper and lower case of code page 1251 text: the Latin letters and every Cyrillic letter of
// the code page (Ё/ё and the extended letters included). Other bytes are left as they are.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace zelta {

// The case tables, worked out when compiling, so that a character's case is one look-up.
namespace case_tables {

// Capital/small pairs outside the two contiguous alphabets.
constexpr std::pair<unsigned char, unsigned char> kExtendedPairs[] = {
    {0x80, 0x90},  // Ђ ђ
    {0x81, 0x83},  // Ѓ ѓ
    {0x8A, 0x9A},  // Љ љ
    {0x8C, 0x9C},  // Њ њ
    {0x8D, 0x9D},  // Ќ ќ
    {0x8E, 0x9E},  // Ћ ћ
    {0x8F, 0x9F},  // Џ џ
    {0xA1, 0xA2},  // Ў ў
    {0xA3, 0xBC},  // Ј ј
    {0xA5, 0xB4},  // Ґ ґ
    {0xA8, 0xB8},  // Ё ё
    {0xAA, 0xBA},  // Є є
    {0xAF, 0xBF},  // Ї ї
    {0xB2, 0xB3},  // І і
    {0xBD, 0xBE},  // Ѕ ѕ
};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int c = 0; c < 256; ++c) {
    t.upper[c] = static_cast<unsigned char>(c);
    t.lower[c] = static_cast<unsigned char>(c);
  }
  auto pair = [&t](int capital, int small) {
    t.upper[small] = static_cast<unsigned char>(capital);
    t.lower[capital] = static_cast<unsigned char>(small);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
  for (int c = 0xC0; c <= 0xDF; ++c) pair(c, c + 0x20);  // А..Я / а..я
  for (auto [capital, small] : kExtendedPairs) pair(capital, small);
  return t;
}

inline constexpr CaseTables kCase = MakeCaseTables();

}  // namespace case_tables

inline char UpperChar(char c) { return static_cast<char>(case_tables::kCase.upper[static_cast<unsigned char>(c)]); }
inline char LowerChar(char c) { return static_cast<char>(case_tables::kCase.lower[static_cast<unsigned char>(c)]); }

bool IsLowerLetter(char c);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// True when both texts are equal after upper-casing.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// True when the text, upper-cased, begins with the given upper-case prefix (no copy is made).
bool StartsWithUpper(std::string_view text, std::string_view upperPrefix);

}  // namespace zelta
