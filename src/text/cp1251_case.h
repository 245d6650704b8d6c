// Upper and lower case of code page 1251 text: the Latin letters and every Cyrillic letter of
// the code page (Ё/ё and the extended letters included). Other bytes are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

char UpperChar(char c);
char LowerChar(char c);
bool IsLowerLetter(char c);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// True when both texts are equal after upper-casing.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// True when the text, upper-cased, begins with the given upper-case prefix (no copy is made).
bool StartsWithUpper(std::string_view text, std::string_view upperPrefix);

}  // namespace zelta
