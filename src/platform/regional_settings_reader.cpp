#include "platform/regional_settings_reader.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "platform/portable_locale.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// A group separator in code page 1251; the narrow and plain no-break spaces become 0xA0.
std::string GroupSeparator(const char* utf8) {
  const std::string separator = utf8 ? utf8 : "";
  if (separator == "\u202F" || separator == "\u00A0") return "\xA0";
  return Utf8ToCp1251(separator);
}

}  // namespace

RegionalSettings ReadRegionalSettings() {
  RegionalSettings settings;
  const lconv* numeric = localeconv();
  const std::string point = Utf8ToCp1251(numeric->decimal_point ? numeric->decimal_point : ".");
  settings.decimalSeparator = point.size() == 1 ? point[0] : '.';
  settings.groupSeparator = GroupSeparator(numeric->thousands_sep);
  // The portable locale has no regional date of its own ("12/13/26" would read as arithmetic):
  // the default formats stay.
  if (IsPortableLocale(setlocale(LC_TIME, nullptr))) return settings;
  if (const char* date = nl_langinfo(D_FMT); date && *date) settings.shortDateFormat = date;
  if (const char* time = nl_langinfo(T_FMT); time && *time) settings.longTimeFormat = time;
  return settings;
}

}  // namespace zelta
