// Trimming as the whole system does it: blanks (0x20) only, never tabs.
#pragma once

#include <string_view>

namespace zelta {

std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

}  // namespace zelta
