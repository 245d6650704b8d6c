// The numeric separators of locales whose character set is not UTF-8, converted to code page 1251.
#include "platform/regional_settings_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/locale_text.h"

namespace zelta {
namespace {

struct SeparatorCase {
  const char* ctype;    // the locale of characters
  const char* numeric;  // the locale of numbers
  char decimal;
  std::string group;  // code page 1251
};

class RegionalSeparatorsTest : public ::testing::TestWithParam<SeparatorCase> {};

// The numeric locale's own character set decides, whatever the character locale is.
TEST_P(RegionalSeparatorsTest, ComeInCodePage1251) {
  const SeparatorCase& c = GetParam();
  const std::string previousCtype = std::setlocale(LC_CTYPE, nullptr);
  const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, c.ctype), nullptr) << c.ctype << ": scripts/setup.sh generates it";
  ASSERT_NE(std::setlocale(LC_NUMERIC, c.numeric), nullptr) << c.numeric << ": scripts/setup.sh generates it";
  const RegionalSettings settings = ReadRegionalSettings();
  std::setlocale(LC_CTYPE, previousCtype.c_str());
  std::setlocale(LC_NUMERIC, previousNumeric.c_str());
  EXPECT_EQ(settings.decimalSeparator, c.decimal);
  EXPECT_EQ(settings.groupSeparator, c.group);
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalSeparatorsTest,
                         ::testing::Values(SeparatorCase{"ru_RU.UTF-8", "ru_RU.UTF-8", ',', "\xA0"},
                                           SeparatorCase{"ru_RU.CP1251", "ru_RU.CP1251", ',', "\xA0"},
                                           SeparatorCase{"ru_RU.KOI8-R", "ru_RU.KOI8-R", ',', "\xA0"},
                                           SeparatorCase{"C", "ru_RU.KOI8-R", ',', "\xA0"},
                                           SeparatorCase{"ru_RU.KOI8-R", "C", '.', ""}));

TEST(LocaleText, ConvertsFromTheLocalesCharacterSetOrLeavesTheTextAlone) {
  const struct {
    const char* text;
    const char* locale;
    std::string utf8;
  } cases[] = {
      {"\xE0", "ru_RU.CP1251", "а"},    {"\xC1", "ru_RU.KOI8-R", "а"},     {"а", "ru_RU.UTF-8", "а"},
      {"\x98", "ru_RU.CP1251", "\x98"},  // no character in code page 1251
      {"\xE0", "xx_XX.NOSUCH", "\xE0"},  {"1 000", "C", "1 000"},         {"", "ru_RU.KOI8-R", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleTextToUtf8(c.text, c.locale), c.utf8) << c.locale << ": " << c.text;
}

}  // namespace
}  // namespace zelta
