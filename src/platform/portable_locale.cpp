#include "platform/portable_locale.h"

#include <string_view>

namespace zelta {

bool IsPortableLocale(const char* name) {
  if (!name) return true;
  const std::string_view locale(name);
  if (locale == "POSIX") return true;
  // "C", or "C" with a code set or a modifier: "C.UTF-8", "C.utf8", "C@euro".
  return locale.substr(0, 1) == "C" && (locale.size() == 1 || locale[1] == '.' || locale[1] == '@');
}

}  // namespace zelta
