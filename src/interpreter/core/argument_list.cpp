#include "interpreter/core/argument_list.h"

#include "limits/limits.h"
#include "platform/error_numbers.h"

namespace zelta {

std::string GetArgument(std::string_view argumentText, int n) { return std::string(ArgumentView(argumentText, n)); }

std::string_view ArgumentView(std::string_view argumentText, int n) {
  if (n < 1 || n > kMaxArguments) return {};
  bool quoted = false;
  int separators = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < argumentText.size(); ++i) {
    const char c = argumentText[i];
    if (c == '"') quoted = !quoted;
    if (c != ',' || quoted) continue;
    ++separators;
    if (n >= 2 && i + 1 > kLargestSeparatorPosition) throw NumberedError(kOverflow, {});
    if (separators == n) return argumentText.substr(start, i - start);
    start = i + 1;
  }
  if (separators != n - 1) return {};
  return argumentText.substr(start);
}

}  // namespace zelta
