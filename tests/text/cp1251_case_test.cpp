#include "text/cp1251_case.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// The byte whose code point is cp, or none when the code page lacks it.
int ByteOf(char32_t cp) {
  for (int b = 0; b < 256; ++b)
    if (Cp1251ToUnicode(static_cast<char>(b)) == cp) return b;
  return -1;
}

// Every byte against Unicode's own case mapping, kept where the mapped letter is not in the code page.
TEST(Cp1251Case, EveryByteFollowsUnicodeCaseMapping) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  int letters = 0;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const auto cp = static_cast<wint_t>(Cp1251ToUnicode(c));
    const int upper = ByteOf(static_cast<char32_t>(std::towupper(cp)));
    const int lower = ByteOf(static_cast<char32_t>(std::towlower(cp)));
    EXPECT_EQ(static_cast<unsigned char>(UpperChar(c)), upper < 0 ? b : upper) << "byte " << b;
    EXPECT_EQ(static_cast<unsigned char>(LowerChar(c)), lower < 0 ? b : lower) << "byte " << b;
    letters += IsLowerLetter(c);
  }
  EXPECT_EQ(letters, 26 + 32 + 1 + 14);  // Latin, Russian, ё, the extended Cyrillic letters
}

TEST(Cp1251Case, WholeTexts) {
  EXPECT_EQ(ToUpper(Utf8ToCp1251("main ёлка ґїє 123 {x}")), Utf8ToCp1251("MAIN ЁЛКА ҐЇЄ 123 {X}"));
  EXPECT_EQ(ToLower(Utf8ToCp1251("ПРИВЕТ World")), Utf8ToCp1251("привет world"));
  EXPECT_TRUE(EqualsIgnoringCase(Utf8ToCp1251("Функция"), Utf8ToCp1251("фУНКЦИЯ")));
  EXPECT_FALSE(EqualsIgnoringCase("abc", "abcd"));
  EXPECT_TRUE(StartsWithUpper(Utf8ToCp1251("функция x"), Utf8ToCp1251("ФУНКЦИЯ")));
  EXPECT_FALSE(StartsWithUpper("FUNC", "FUNCTION"));
}

}  // namespace
}  // namespace zelta
