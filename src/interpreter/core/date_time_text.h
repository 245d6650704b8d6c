// The current date and time in the user's general format: short date, a blank, long time.
#pragma once

#include <ctime>
#include <string>

#include "text/regional_settings.h"

namespace zelta {

std::string GeneralDateTime(const RegionalSettings& settings, std::time_t when);
std::string GeneralDateTimeNow(const RegionalSettings& settings);

}  // namespace zelta
