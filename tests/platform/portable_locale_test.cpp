// The portable locale keeps the programs' own date and time formats.
#include "platform/portable_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

#include "platform/regional_settings_reader.h"

namespace zelta {
namespace {

// Exact names count, as do C with a codeset or modifier suffix and a null name. "CA", "POSIXLY"
// and empty text do not, so a matching prefix alone is not enough.
TEST(PortableLocale, TellsThePortableLocaleByItsName) {
  const struct {
    const char* name;
    bool portable;
  } cases[] = {
      {"C", true},          {"POSIX", true},         {"C.UTF-8", true},  {"C.utf8", true},
      {"C@euro", true},     {nullptr, true},         {"ru_RU.UTF-8", false}, {"en_US.UTF-8", false},
      {"CA", false},        {"ca_ES.UTF-8", false},  {"POSIXLY", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPortableLocale(c.name), c.portable) << (c.name ? c.name : "(none)");
}

// Reads the settings under a locale of the process, restoring the locale afterwards.
RegionalSettings SettingsUnder(const char* locale) {
  // The name is copied before the next setlocale call, which may overwrite the text the returned
  // pointer shows.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  EXPECT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
  const RegionalSettings settings = ReadRegionalSettings();
  // Restored even when the EXPECT above failed, so later tests run under the process's earlier
  // locale.
  std::setlocale(LC_ALL, previous.c_str());
  return settings;
}

TEST(PortableLocale, DatesOfThePortableLocaleAreDayMonthYear) {
  for (const char* locale : {"C", "C.UTF-8", "POSIX"}) {
    const RegionalSettings settings = SettingsUnder(locale);
    EXPECT_EQ(settings.shortDateFormat, "%d.%m.%Y") << locale;
    EXPECT_EQ(settings.longTimeFormat, "%H:%M:%S") << locale;
  }
}

// The expected formats are read with nl_langinfo under the same locale, so the test follows the
// installed locale data. It checks that the portable day-month-year formats are not forced on a
// regional locale.
TEST(PortableLocale, ARegionalLocaleKeepsItsOwnFormats) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
  const std::string date = nl_langinfo(D_FMT);
  const std::string time = nl_langinfo(T_FMT);
  std::setlocale(LC_ALL, previous.c_str());
  const RegionalSettings settings = SettingsUnder("ru_RU.UTF-8");
  EXPECT_EQ(settings.shortDateFormat, date);
  EXPECT_EQ(settings.longTimeFormat, time);
}

}  // namespace
}  // namespace zelta
