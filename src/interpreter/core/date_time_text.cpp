/*
 * Formats a time as the local short date, a blank and the long time from the user's regional
 * patterns, and returns it in code page 1251.
 */
#include "interpreter/core/date_time_text.h"

#include "text/cp1251_codec.h"

namespace zelta {

std::string GeneralDateTime(const RegionalSettings& settings, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  const std::string format = settings.shortDateFormat + " " + settings.longTimeFormat;
  char buffer[256];
  // strftime gives 0 when the text would not fit the 256 bytes, so an over-long result comes back
  // as the empty text.
  const size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &local);
  return Utf8ToCp1251(std::string_view(buffer, length));
}

std::string GeneralDateTimeNow(const RegionalSettings& settings) {
  return GeneralDateTime(settings, std::time(nullptr));
}

}  // namespace zelta
