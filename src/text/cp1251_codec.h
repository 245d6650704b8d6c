// Conversion between code page 1251 bytes and UTF-8, used only where text crosses to the
// operating system (file names, command lines, terminals, windows).
#pragma once

#include <string>
#include <string_view>

namespace zelta {

// The Unicode code point of one code page 1251 byte (0x98, unassigned, maps to U+0098).
char32_t Cp1251ToUnicode(char c);

std::string Cp1251ToUtf8(std::string_view text);

// Characters that the code page lacks, and malformed UTF-8 sequences, become "?".
std::string Utf8ToCp1251(std::string_view text);

}  // namespace zelta
