// The two regional formats the tests run under: a comma locale that groups digits with the
// no-break space (as ru_RU), and a point locale that groups them with the comma.
#pragma once

#include "text/regional_settings.h"

namespace zelta::test {

RegionalSettings CommaSettings();
RegionalSettings PointSettings();

// The system locales of the same formats, for programs run as processes (LC_ALL).
inline constexpr const char* kCommaLocale = "ru_RU.UTF-8";
inline constexpr const char* kPointLocale = "C.UTF-8";

}  // namespace zelta::test
