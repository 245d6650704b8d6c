#include "support/regional_settings_fixtures.h"

namespace zelta::test {

// The comma format groups digits with byte 0xA0, the no-break space of code page 1251.
RegionalSettings CommaSettings() { return {.decimalSeparator = ',', .groupSeparator = "\xA0"}; }

RegionalSettings PointSettings() { return {.decimalSeparator = '.', .groupSeparator = ","}; }

}  // namespace zelta::test
