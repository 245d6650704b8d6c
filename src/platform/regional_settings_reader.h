// Reads the user's regional formats from the C library locale (setlocale(LC_ALL, "") must have run).
#pragma once

#include "text/regional_settings.h"

namespace zelta {

RegionalSettings ReadRegionalSettings();

}  // namespace zelta
