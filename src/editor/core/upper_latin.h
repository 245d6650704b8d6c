// The letters a to z turned into capitals and every other character left as it is: how the split
// finds FUNCTION and ENDFUNC, and how the language help compares a word with its topics.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

std::string UpperLatin(std::string_view text);

}  // namespace zelta
