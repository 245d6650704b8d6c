/*
 * Caches stay on unless ZELTA_NO_CACHE is exactly "1"; leaving it unset or giving any other value
 * keeps them on.
 */
#include "platform/cache_switch.h"

#include <cstdlib>
#include <string_view>

namespace zelta {

bool CachesEnabled() {
  const char* setting = std::getenv("ZELTA_NO_CACHE");
  return !setting || std::string_view(setting) != "1";
}

}  // namespace zelta
