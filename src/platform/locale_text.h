// Texts that the C library gives in a locale's own character set (CP1251, KOI8-R, UTF-8...).
#pragma once

#include <string>
#include <string_view>

namespace zelta {

// The text, written in the character set of the locale named `localeName` (as setlocale names
// it), converted to UTF-8. A text that does not convert, or a locale the C library does not
// know, is returned unchanged.
std::string LocaleTextToUtf8(std::string_view text, const char* localeName);

}  // namespace zelta
