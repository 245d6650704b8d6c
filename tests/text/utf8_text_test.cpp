#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelta {
namespace {

TEST(Utf8Text, CodePage1251WordsAreNotMultiByteUtf8) {
  // Common Russian words and the system's own texts, as code page 1251 bytes.
  for (const char* word : {"Привет", "мир", "Ошибка", "Файл не найден", "Сохранить текущий проект?", "Введите значение!",
                           "ёлка", "ВСЁ", "Да", "Нет", "Отмена", "Здравствуйте, Мир!", "№ 5 — «цитата»",
                           "Сборка проекта", "и", "я"}) {
    const std::string cp1251 = test::Cp(word);
    EXPECT_FALSE(IsMultiByteUtf8(cp1251)) << word;
    EXPECT_TRUE(IsMultiByteUtf8(word)) << word << " in UTF-8";
  }
}

TEST(Utf8Text, WellFormedSequencesOnly) {
  struct Case {
    std::string_view bytes;
    bool multiByteUtf8;
  };
  const Case cases[] = {
      {"", false},
      {"plain ASCII\r\n", false},  // valid, but holds no multi-byte sequence
      {"\xEF\xBB\xBF", true},      // a byte-order mark alone
      {"caf\xC3\xA9", true},
      {"\xE6\x97\xA5\xE6\x9C\xAC", true},         // 日本
      {"\xF0\x9F\x98\x80", true},                 // a four-byte sequence
      {"\xC3", false},                            // cut short
      {"\xC3\x41", false},                        // no continuation byte
      {"\xC0\xAF", false},                        // overlong "/"
      {"\xE0\x80\xAF", false},                    // overlong, three bytes
      {"\xED\xA0\x80", false},                    // a surrogate
      {"\xF4\x90\x80\x80", false},                // past U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\x80", false},                            // a continuation byte alone
      {"\xC3\xA9 \xCF", false},                   // one bad byte spoils the whole
      {"\xC2\xAB\xC2\xBB", true},                 // «» in UTF-8: also the code page 1251 bytes of "В«В»"
  };
  for (const Case& c : cases) EXPECT_EQ(IsMultiByteUtf8(c.bytes), c.multiByteUtf8) << testing::PrintToString(c.bytes);
}

TEST(Utf8Text, FirstCharacterThatCodePage1251Lacks) {
  struct Case {
    std::string_view utf8;
    std::optional<char32_t> missing;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"Привет, «мир» — №1 €", std::nullopt},
      {"caf\xC3\xA9", U'\u00E9'},
      {"ok \xE6\x97\xA5 \xC3\xA9", U'\u65E5'},
      {"\xF0\x9F\x98\x80", U'\U0001F600'},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstCharacterMissingFromCp1251(c.utf8), c.missing) << c.utf8;
}

}  // namespace
}  // namespace zelta
