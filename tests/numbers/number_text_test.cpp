// The short ways for whole numbers give exactly what the general conversions give.
#include <gtest/gtest.h>

#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "support/regional_settings_fixtures.h"

namespace zelta {
namespace {

// For both regional settings, every value must come out of NumberText as exactly the text
// NumberToText gives. The values include negative zero, values on both sides of 1e15 and a
// repeating fraction.
TEST(NumberText, WritesWhatNumberToTextWrites) {
  for (const RegionalSettings& settings : {test::CommaSettings(), test::PointSettings()}) {
    for (double value : {0.0, -0.0, 1.0, -1.0, 42.0, 2.5, -7.25, 1e14, 999999999999999.0, 1e15, -1e15, 1e20, 0.0001,
                         123456789012345.0, 1.0 / 3.0}) {
      EXPECT_EQ(NumberText(value, settings), NumberToText(value, settings)) << value;
    }
  }
}

// HoldsNumber must agree with IsNumber on every text, and NumberIn must give a value exactly then,
// equal to TextToDouble's.
TEST(NumberText, ReadsWhatTheGeneralConversionsRead) {
  for (const RegionalSettings& settings : {test::CommaSettings(), test::PointSettings()}) {
    for (const char* text : {"0", "-0", "7", "-12", "007", "123456789012345", "1234567890123456", "+5", " 5", "2,5",
                             "2.5", "", "-", "abc", "1e3", "99999999999999999999"}) {
      const bool number = IsNumber(text, settings);
      EXPECT_EQ(HoldsNumber(text, settings), number) << text;
      const std::optional<double> read = NumberIn(text, settings);
      // ASSERT ends the case before *read is taken from an empty optional.
      ASSERT_EQ(read.has_value(), number) << text;
      if (number) {
        EXPECT_EQ(*read, TextToDouble(text, settings)) << text;
      }
    }
  }
}

// Only plain digits of up to nine, without a leading zero, are kept: "999999999" is kept, but
// "1000000000" and "007" are not.
TEST(NumberText, KeepsOnlyDigitsThatComputingLeavesAsWritten) {
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"0", 0},          {"7", 7},           {"999999999", 999999999}, {"1000000000", std::nullopt},
      {"007", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},  {"1a", std::nullopt},
      {"2.5", std::nullopt}};
  for (const auto& [text, kept] : cases) EXPECT_EQ(KeptWholeNumber(text), kept) << text;
}

}  // namespace
}  // namespace zelta
