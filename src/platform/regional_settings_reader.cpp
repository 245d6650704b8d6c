#include "platform/regional_settings_reader.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "platform/locale_text.h"
#include "platform/portable_locale.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// A separator of the numeric locale, given in that locale's own character set, in UTF-8.
std::string NumericText(const char* text, const char* fallback) {
  return LocaleTextToUtf8(text ? text : fallback, setlocale(LC_NUMERIC, nullptr));
}

// A group separator in code page 1251; the narrow and plain no-break spaces become 0xA0.
std::string GroupSeparator(const std::string& utf8) {
  if (utf8 == "\u202F" || utf8 == "\u00A0") return "\xA0";
  return Utf8ToCp1251(utf8);
}

}  // namespace

RegionalSettings ReadRegionalSettings() {
  RegionalSettings settings;
  const lconv* numeric = localeconv();
  const std::string point = Utf8ToCp1251(NumericText(numeric->decimal_point, "."));
  settings.decimalSeparator = point.size() == 1 ? point[0] : '.';
  settings.groupSeparator = GroupSeparator(NumericText(numeric->thousands_sep, ""));
  // The portable locale has no regional date of its own ("12/13/26" would read as arithmetic):
  // the default formats stay.
  if (IsPortableLocale(setlocale(LC_TIME, nullptr))) return settings;
  if (const char* date = nl_langinfo(D_FMT); date && *date) settings.shortDateFormat = date;
  if (const char* time = nl_langinfo(T_FMT); time && *time) settings.longTimeFormat = time;
  return settings;
}

}  // namespace zelta
