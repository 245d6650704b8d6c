// LIKE patterns: "?" one character, "*" any run, "#" one digit, "[list]" and "[!list]" with
// ranges such as "a-z". The whole text must match the whole pattern; characters compare by code.
#pragma once

#include <string_view>

namespace zelta {

bool MatchesLikePattern(std::string_view text, std::string_view pattern);

}  // namespace zelta
