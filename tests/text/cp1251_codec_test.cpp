/*
 * Checks the code page 1251 codec against iconv for every byte, the '?' put in place of characters
 * the code page lacks, and whole-text conversion against byte-by-byte conversion. The _cp1251
 * literal is checked both while compiling, with static_assert, and at run time against the codec.
 */
#include "text/cp1251_codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "text/cp1251_literal.h"

namespace zelta {
namespace {

// One input byte gives at most three bytes of UTF-8, so 16 bytes of output are enough; a failed
// conversion returns empty, which the test takes as a byte iconv leaves undefined.
std::string IconvToUtf8(std::string in) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  std::string out(16, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) return {};
  out.resize(out.size() - outLeft);
  return out;
}

TEST(Cp1251Codec, EveryByteMatchesTheSystemConverterAndRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1251ToUtf8(byte);
    const std::string expected = IconvToUtf8(byte);
    if (!expected.empty()) {  // iconv leaves 0x98 undefined
      EXPECT_EQ(utf8, expected) << "byte " << b;
    }
    // The round trip is checked even where iconv gave nothing, so every one of the 256 bytes must
    // come back unchanged.
    EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
  }
}

TEST(Cp1251Codec, CharactersTheCodePageLacksBecomeQuestionMarks) {
  struct Case { const char* utf8; const char* cp1251; };
  const Case cases[] = {
      {"日本", "??"},
      {"a\xC3", "a?"},          // truncated sequence
      {"\xFF" "b", "?b"},       // invalid lead byte
      {"€ №", "\x88 \xB9"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

// Runs of ASCII between other characters, at either end and alone, convert as each character
// on its own does, both ways.
TEST(Cp1251Codec, TextsMixingAsciiWithOtherCharactersConvertCharacterByCharacter) {
  // The text holding a NUL is built with an explicit length of 4, since a plain literal would end
  // at the NUL.
  const std::string texts[] = {"plain ascii only",
                               std::string("Привет, world"_cp1251),
                               std::string("path/файл.txt"_cp1251),
                               std::string("ends with ё"_cp1251),
                               "\xC0" "a\xFF",
                               std::string("a\0\x80" "b", 4),
                               "x\x98" "y"};
  for (const std::string& cp1251 : texts) {
    std::string expected;
    // The expected UTF-8 is built one byte at a time, so converting the whole text must give the
    // same as converting each byte alone.
    for (char c : cp1251) expected += Cp1251ToUtf8(std::string(1, c));
    EXPECT_EQ(Cp1251ToUtf8(cp1251), expected) << cp1251;
    EXPECT_EQ(Utf8ToCp1251(expected), cp1251) << cp1251;
  }
  // A valid three-byte sequence and a lead byte cut short at the end each become a single '?'.
  EXPECT_EQ(Utf8ToCp1251("ok \xE6\x97\xA5 then \xC3"), "ok ? then ?");
}

// Converted when compiling, to the same bytes as the codec converts to at run time.
static_assert("Ошибка"_cp1251 == "\xCE\xF8\xE8\xE1\xEA\xE0");

TEST(Cp1251Literal, HoldsTheCodePageBytesOfItsText) {
  struct Case { std::string_view converted; const char* utf8; std::string_view cp1251; };
  const Case cases[] = {
      {"Фукнция"_cp1251, "Фукнция", "\xD4\xF3\xEA\xED\xF6\xE8\xFF"},
      {"Ёё №€"_cp1251, "Ёё №€", "\xA8\xB8 \xB9\x88"},
      {"RUN: \"<Значение>\" [x]."_cp1251, "RUN: \"<Значение>\" [x].",
       "RUN: \"<\xC7\xED\xE0\xF7\xE5\xED\xE8\xE5>\" [x]."},
      {""_cp1251, "", ""},
  };
  for (const auto& c : cases) {
    // Each literal is checked both against the expected bytes and against the run-time codec, so
    // the two conversions must agree.
    EXPECT_EQ(c.converted, c.cp1251) << c.utf8;
    EXPECT_EQ(c.converted, Utf8ToCp1251(c.utf8)) << c.utf8;
  }
}

}  // namespace
}  // namespace zelta
