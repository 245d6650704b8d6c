// The Interpreter's one error message: a message box with the date and time, " - " and the
// message, the stop icon and the title "Ошибка". The program always goes on afterwards.
#pragma once

#include <string_view>

namespace zelta {

struct Interpreter;

void ReportError(Interpreter& interpreter, std::string_view message);

// ReportError with a message written here in UTF-8 (the Interpreter's own texts).
void ReportOwnError(Interpreter& interpreter, std::string_view utf8Message);

}  // namespace zelta
