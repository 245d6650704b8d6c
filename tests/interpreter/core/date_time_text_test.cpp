// The general date-and-time format of NOW and the error reports: short date, a blank, long time.
#include <gtest/gtest.h>

#include "interpreter/core/date_time_text.h"
#include "interpreter_fixture.h"

namespace zelta {
namespace {

TEST(GeneralDateTime, ShortDateABlankAndLongTimeInTheRegionalFormats) {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 3;
  noon.tm_hour = 9;
  noon.tm_min = 5;
  noon.tm_sec = 7;
  noon.tm_isdst = -1;
  const std::time_t when = std::mktime(&noon);
  RegionalSettings russian = test::CommaSettings();
  russian.shortDateFormat = "%d.%m.%Y";
  russian.longTimeFormat = "%H:%M:%S";
  EXPECT_EQ(GeneralDateTime(russian, when), "03.12.2026 09:05:07");
  RegionalSettings american = test::PointSettings();
  american.shortDateFormat = "%m/%d/%y";
  american.longTimeFormat = "%r";
  EXPECT_EQ(GeneralDateTime(american, when), "12/03/26 09:05:07 AM");
}

}  // namespace
}  // namespace zelta
