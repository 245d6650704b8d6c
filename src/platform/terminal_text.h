// Text that crosses the terminal: code page 1251 inside, the terminal's charset outside.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

std::string ToTerminalText(std::string_view cp1251);
std::string FromTerminalText(std::string_view terminal);

}  // namespace zelta
