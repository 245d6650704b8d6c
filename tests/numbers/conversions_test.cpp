/*
 * Checks NumberToText and the other conversions between numbers and text against tables of cases.
 * These cover double, 16- and 32-bit integers and single, under settings whose decimal separator
 * is a comma or a point. A failing conversion throws a NumberedError, and each table names the
 * expected number; FailureNumber turns that into a value to compare. IsNumber must agree with
 * TextToDouble on each case.
 */
#include "numbers/number_conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "platform/error_numbers.h"
#include "support/regional_settings_fixtures.h"

namespace zelta {
namespace {

using test::CommaSettings;
using test::PointSettings;

// Returns the thrown error's number, or 0 when the conversion succeeds. Since 0 names no error, an
// expected failure that does not happen fails the comparison. Other exceptions pass through.
template <typename Conversion>
int FailureNumber(Conversion conversion) {
  try {
    conversion();
  } catch (const NumberedError& error) {
    return error.number();
  }
  return 0;
}

TEST(TextToDouble, ReadsTheRegionalFormat) {
  struct Case {
    bool comma;
    std::string_view text;
    double expected;
  };
  // The separator that is not the decimal one is skipped between digits: under point settings
  // "1,000.5" reads 1000.5 and even "3,5" reads 35. Either side of the decimal comma may be empty,
  // as in ",5" and "5,". An exponent may follow, and "1e-400" underflows to 0 without an error.
  const Case cases[] = {
      {true, "1,5", 1.5},         {false, "1.5", 1.5},       {true, "  -2,25 ", -2.25},
      {false, "+7", 7},           {true, "1\xA0" "000,5", 1000.5}, {false, "1,000.5", 1000.5},
      {false, "3,5", 35},         {true, ",5", 0.5},         {true, "5,", 5},
      {false, "1e3", 1000},       {true, "2,5E-2", 0.025},   {false, "1.5e+2", 150},
      {true, "0005", 5},          {false, "1e-400", 0},      {true, "-0", 0},
  };
  for (const Case& c : cases) {
    const RegionalSettings settings = c.comma ? CommaSettings() : PointSettings();
    EXPECT_EQ(TextToDouble(c.text, settings), c.expected) << "«" << c.text << "»";
    EXPECT_TRUE(IsNumber(c.text, settings)) << "«" << c.text << "»";
  }
}

TEST(TextToDouble, RejectsWhatIsNoNumberAndWhatIsOutOfRange) {
  struct Case {
    bool comma;
    std::string_view text;
    int error;
  };
  // These are mismatches: a point under comma settings, a leading separator, repeated signs, a
  // bare sign or exponent, trailing letters, inf, nan and hex. Only magnitudes past the double
  // range give kOverflow.
  const Case cases[] = {
      {true, "", kTypeMismatch},       {true, "   ", kTypeMismatch},      {true, "abc", kTypeMismatch},
      {true, "1.5", kTypeMismatch},    {false, "1,5,", kTypeMismatch},    {false, ",5", kTypeMismatch},
      {true, "1,2,3", kTypeMismatch},  {true, "-", kTypeMismatch},        {true, "1e", kTypeMismatch},
      {true, "e5", kTypeMismatch},     {true, "12abc", kTypeMismatch},    {true, "1 2", kTypeMismatch},
      {true, "--1", kTypeMismatch},    {false, "inf", kTypeMismatch},     {false, "nan", kTypeMismatch},
      {false, "0x10", kTypeMismatch},  {true, "\xA0" "1", kTypeMismatch}, {false, "1e400", kOverflow},
      {false, "-1e400", kOverflow},
  };
  for (const Case& c : cases) {
    const RegionalSettings settings = c.comma ? CommaSettings() : PointSettings();
    EXPECT_EQ(FailureNumber([&] { TextToDouble(c.text, settings); }), c.error) << "«" << c.text << "»";
    EXPECT_FALSE(IsNumber(c.text, settings)) << "«" << c.text << "»";
  }
}

TEST(TextToDouble, ReadsLongDigitStrings) {
  // Long strings must read exactly. "1" with 150 zeros reads 1e150, and 150 zeros after the comma
  // and then a 1 read 1e-151. The grouped -1000 with 150 more zeros and e-150 gives
  // -1000×10^150×10^-150 = -1000.
  const std::string digits = "1" + std::string(150, '0');
  EXPECT_EQ(TextToDouble(digits, PointSettings()), 1e150);
  EXPECT_EQ(TextToDouble("0," + std::string(150, '0') + "1", CommaSettings()), 1e-151);
  EXPECT_EQ(TextToDouble("-1\xA0" "000" + std::string(150, '0') + "e-150", CommaSettings()), -1000);
  EXPECT_FALSE(IsNumber("12" + std::string(150, 'a'), PointSettings()));
  EXPECT_FALSE(IsNumber(std::string(150, '1') + "x", PointSettings()));
  EXPECT_EQ(FailureNumber([] { TextToDouble("1" + std::string(400, '0'), PointSettings()); }), kOverflow);
}

// A value of one of the bounded types; its type names the conversion that gives it.
using BoundedNumber = std::variant<int16_t, int32_t, float>;

// The unnamed parameter's type only picks the conversion; its value is ignored.
BoundedNumber Convert(int16_t, std::string_view text, const RegionalSettings& settings) {
  return TextToInteger(text, settings);
}
BoundedNumber Convert(int32_t, std::string_view text, const RegionalSettings& settings) {
  return TextToLong(text, settings);
}
BoundedNumber Convert(float, std::string_view text, const RegionalSettings& settings) {
  return TextToSingle(text, settings);
}

TEST(TextToBoundedNumber, RoundsHalvesToEvenAndChecksTheRange) {
  struct Case {
    BoundedNumber expected;  // its type names the conversion; with an error, a zero of that type
    bool comma;
    std::string_view text;
    int error = 0;
  };
  // Halves round to even before the range check: "2,5" gives 2 and "3,5" gives 4. "32767,4" fits,
  // but "32767,5" rounds to 32768 and overflows. "-32768,5" rounds to the even -32768 and fits,
  // while "2147483647,5" rounds up to 2147483648 and overflows.
  const Case cases[] = {
      // TextToInteger: 16 bits.
      {int16_t{2}, true, "2,5"},
      {int16_t{4}, true, "3,5"},
      {int16_t{-2}, true, "-2,5"},
      {int16_t{3}, true, "2,51"},
      {int16_t{7}, true, " 7 "},
      {int16_t{32767}, true, "32767"},
      {int16_t{32767}, true, "32767,4"},
      {int16_t{0}, true, "32767,5", kOverflow},
      {int16_t{-32768}, true, "-32768,5"},
      {int16_t{0}, true, "-32769", kOverflow},
      {int16_t{0}, true, "", kTypeMismatch},
      {int16_t{0}, true, "x", kTypeMismatch},
      // TextToLong: 32 bits.
      {int32_t{4}, true, "3,5"},
      {int32_t{2}, true, "2,5"},
      {int32_t{INT32_MAX}, true, "2147483647"},
      {int32_t{INT32_MIN}, true, "-2147483648"},
      {int32_t{2}, false, "1.5"},
      {int32_t{0}, true, "", kTypeMismatch},
      {int32_t{0}, true, "2147483647,5", kOverflow},
      {int32_t{0}, true, "-2147483649", kOverflow},
      {int32_t{7}, true, "007"},
      {int32_t{0}, true, "-0"},
      {int32_t{999999999}, true, "999999999"},
      {int32_t{-999999999}, true, "-999999999"},
      {int32_t{1234567890}, true, "1234567890"},
      {int32_t{0}, true, "-", kTypeMismatch},
      {int32_t{0}, true, "1-", kTypeMismatch},
      {int16_t{0}, true, "32768", kOverflow},
      // TextToSingle: the single range.
      {0.1f, false, "0.1"},
      {3.4e38f, false, "3.4e38"},
      {-3.4e38f, false, "-3.4e38"},
      {0.0f, false, "3.5e38", kOverflow},
      {0.0f, false, "-1e39", kOverflow},
      {0.0f, false, "a", kTypeMismatch},
  };
  for (const Case& c : cases) {
    const RegionalSettings settings = c.comma ? CommaSettings() : PointSettings();
    const auto convert = [&] {
      // std::visit passes the zero of the expected alternative, so the matching Convert overload
      // runs. The returned variant equals expected only with the same alternative and value.
      return std::visit([&](auto type) { return Convert(type, c.text, settings); }, c.expected);
    };
    if (c.error != 0) {
      // index() names the type: 0 is int16_t, 1 int32_t, 2 float.
      EXPECT_EQ(FailureNumber(convert), c.error) << "«" << c.text << "» as type " << c.expected.index();
    } else {
      EXPECT_EQ(convert(), c.expected) << "«" << c.text << "»";
    }
  }
}

TEST(NumberToText, WritesTheShortestTextOfAtMost15Digits) {
  struct Case {
    double value;
    std::string_view comma;
    std::string_view point;
  };
  // Text has at most 15 significant digits, so 0.1 + 0.2 prints "0,3" and 1/3 keeps 15 threes.
  // 123456789012345 has 15 digits and stays plain, but 1e15 needs 16 and turns into "1E+15".
  // 0.0001 stays plain while 0.00001 becomes "1E-05", with a sign and at least two exponent
  // digits. -0 prints as "0".
  const Case cases[] = {
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {5, "5", "5"},
      {-1.5, "-1,5", "-1.5"},
      {2.5, "2,5", "2.5"},
      {0.1 + 0.2, "0,3", "0.3"},
      {1.0 / 3, "0,333333333333333", "0.333333333333333"},
      {2.0 / 3, "0,666666666666667", "0.666666666666667"},
      {123456789012345, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {9007199254740993.0, "9,00719925474099E+15", "9.00719925474099E+15"},
      {1.5e300, "1,5E+300", "1.5E+300"},
      {0.0001, "0,0001", "0.0001"},
      {0.00001, "1E-05", "1E-05"},
      {-1.25e-7, "-1,25E-07", "-1.25E-07"},
      {1000, "1000", "1000"},
      {100.5, "100,5", "100.5"},
      {3.14159265358979, "3,14159265358979", "3.14159265358979"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToText(c.value, CommaSettings()), c.comma) << c.value;
    EXPECT_EQ(NumberToText(c.value, PointSettings()), c.point) << c.value;
  }
}

TEST(NumberToText, ReadsBackAsTheSameNumber) {
  const RegionalSettings comma = CommaSettings();
  // Each value has at most 15 significant digits, the subnormal 4.94e-320 included, so its text
  // must read back as the same double.
  for (const double value : {0.1, 0.7, 12345.678, -2.5e-300, 1.7976931348623e308, 4.94e-320, 65536.0}) {
    EXPECT_EQ(TextToDouble(NumberToText(value, comma), comma), value) << value;
  }
}

TEST(SingleToText, WritesTheShortestTextOfAtMost7Digits) {
  struct Case {
    float value;
    std::string_view expected;
  };
  // Seven significant digits: 16777216 has eight, so it is written as "1,677722E+07".
  const Case cases[] = {
      {0.1f, "0,1"},           {1.0f / 3, "0,3333333"}, {1234567.0f, "1234567"},
      {16777216.0f, "1,677722E+07"}, {-2.5f, "-2,5"},  {0.5f, "0,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleToText(c.value, CommaSettings()), c.expected) << c.value;
}

TEST(WholeNumberToText, WritesPlainDigits) {
  EXPECT_EQ(WholeNumberToText(0), "0");
  EXPECT_EQ(WholeNumberToText(-42), "-42");
  EXPECT_EQ(WholeNumberToText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(WholeNumberToText(INT64_MAX), "9223372036854775807");
  EXPECT_EQ(WholeNumberToText(1000000), "1000000");
  // Every number of up to four digits and each power of ten with its neighbours, against the
  // standard library's writing.
  std::vector<int64_t> values;
  // Compares every value from -9999 to 9999, then each power of ten from 10 to 10^17 with its
  // neighbours and their negatives. Stopping at INT64_MAX / 10 keeps power * 10 from overflowing.
  for (int64_t v = -9999; v <= 9999; ++v) values.push_back(v);
  for (int64_t power = 10; power <= INT64_MAX / 10; power *= 10)
    for (const int64_t v : {power - 1, power, power + 1}) values.insert(values.end(), {v, -v});
  for (const int64_t v : values) EXPECT_EQ(WholeNumberToText(v), std::to_string(v));
}

TEST(LeadingNumber, ReadsTheLongestNumberAtTheStart) {
  struct Case {
    std::string_view text;
    double expected;
  };
  // LeadingNumber takes no settings, and the point is its decimal separator, so "1,5" gives 1.
  // Blanks inside are skipped, so "7 e 2" gives 700. A half exponent like "1e+" is dropped, text
  // with no digits gives 0, and overflow clamps to ±DBL_MAX instead of failing.
  const Case cases[] = {
      {"12abc", 12},       {"1.5", 1.5},       {"abc", 0},         {"", 0},
      {" 1 2 3x", 123},    {"-1.5e3x", -1500}, {"- 4", -4},        {"+.5", 0.5},
      {"1e", 1},           {"1e+", 1},         {"2E-1", 0.2},      {"1.2.3", 1.2},
      {"1,5", 1},          {"-", 0},           {".", 0},           {"--5", 0},
      {"1e400", DBL_MAX},  {"-1e400", -DBL_MAX}, {"1e-400", 0},    {"7 e 2", 700},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << "«" << c.text << "»";
}

}  // namespace
}  // namespace zelta
