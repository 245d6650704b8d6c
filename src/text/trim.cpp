/*
 * Trims only blanks (0x20) from the ends of a text and returns a view into the same bytes, so a
 * result lives only as long as the text it came from.
 */
#include "text/trim.h"

namespace zelta {

std::string_view TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An empty or all-blank text gives an empty view.
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

}  // namespace zelta
