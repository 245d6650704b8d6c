// The Interpreter's statement keywords and named constants, as the checker knows them.
#pragma once

#include <array>
#include <string_view>

namespace zelta {

inline constexpr std::array<std::string_view, 36> kStatementKeywords = {
    "MOVX",  "HALT", "EXIT",  "RETURN", "COM",   "DELAY",     "ABOUT", "XPSTYLE", "RND",
    "BEEP",  "EXEC", "BROWSE", "PUBLIC", "VAR",  "SET",       "INC",   "DEC",     "LEFT",
    "RIGHT", "MID",  "LEN",   "IO",     "INIT",  "TERMINATE", "PAUSE", "READ",    "WRITE",
    "MSGBOX", "MENU", "MSG",  "INPUT",  "USE",   "RUN",       "STRON", "STROFF",  "STAY",
};

// The words that values replace wherever they stand, before any variable's name.
inline constexpr std::array<std::string_view, 8> kNamedConstants = {
    "DLGCANCEL", "NOW", "CRLF", "NEWLINE", "CR", "LF", "TAB", "APPPATH",
};

}  // namespace zelta
