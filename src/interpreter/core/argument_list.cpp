#include "interpreter/core/argument_list.h"

#include "limits/limits.h"
#include "platform/error_numbers.h"

namespace zelta {
namespace {

// The position of the next comma outside double quotes from `from` on, or the text's size. A
// quoted part is passed over whole; one that is never closed runs to the end of the text.
std::size_t NextSeparator(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == ',') return i;
    if (text[i] == '"') {
      i = text.find('"', i + 1);
      if (i == std::string_view::npos) return text.size();
    }
  }
  return text.size();
}

}  // namespace

std::string GetArgument(std::string_view argumentText, int n) { return std::string(ArgumentView(argumentText, n)); }

std::string_view ArgumentView(std::string_view argumentText, int n) {
  if (n < 1 || n > kMaxArguments) return {};
  std::size_t start = 0;
  for (int argument = 1;; ++argument) {
    const std::size_t end = NextSeparator(argumentText, start);
    if (end == argumentText.size()) return argument == n ? argumentText.substr(start) : std::string_view();
    if (n >= 2 && end + 1 > kLargestSeparatorPosition) throw NumberedError(kOverflow, {});
    if (argument == n) return argumentText.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace zelta
