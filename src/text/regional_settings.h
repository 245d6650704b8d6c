// The user's regional formats, read once at start by the platform layer and passed into the cores
// as a value, so that no core depends on the process locale.
#pragma once

#include <string>

namespace zelta {

struct RegionalSettings {
  char decimalSeparator = '.';
  std::string groupSeparator;         // empty when numbers are not grouped
  std::string shortDateFormat = "%d.%m.%Y";  // strftime form
  std::string longTimeFormat = "%H:%M:%S";   // strftime form
};

}  // namespace zelta
