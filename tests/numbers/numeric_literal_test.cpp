/*
 * Checks IsNumericText with a point and then a comma as the decimal separator. A number is an
 * optional sign and digits, then an optional fraction in that separator with digits on both sides,
 * then an optional exponent with digits. Spaces, hex, currency signs and group separators are
 * rejected.
 */
#include "numbers/numeric_literal.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

TEST(NumericText, SignDigitsRegionalFractionExponentAndNothingElse) {
  struct Case { const char* text; bool point, comma; };
  const Case cases[] = {
      {"12", true, true},   {"-3", true, true},    {"+7", true, true},
      {"1.5", true, false}, {"1,5", false, true},  {"1e5", true, true},
      {"2.5E-3", true, false}, {"2,5e+3", false, true},
      {"", false, false},   {"-", false, false},   {".5", false, false},
      {"5.", false, false}, {"1e", false, false},  {"0x1F", false, false},
      {"1 000", false, false}, {"$5", false, false}, {"y", false, false},
      {"1.2.3", false, false}, {" 5", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumericText(c.text, '.'), c.point) << c.text;
    EXPECT_EQ(IsNumericText(c.text, ','), c.comma) << c.text;
  }
}

}  // namespace
}  // namespace zelta
