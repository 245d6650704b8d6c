#include "support/regional_settings_fixtures.h"

namespace zelta::test {

RegionalSettings CommaSettings() {
  RegionalSettings settings;
  settings.decimalSeparator = ',';
  settings.groupSeparator = "\xA0";
  return settings;
}

RegionalSettings PointSettings() {
  RegionalSettings settings;
  settings.decimalSeparator = '.';
  settings.groupSeparator = ",";
  return settings;
}

}  // namespace zelta::test
