// The Interpreter's one error message: a message box with the date and time, " - " and the
// message, the stop icon and the title "Ошибка". The program always goes on afterwards. The
// Interpreter's own messages are those of messages/interpreter_messages.h. When the image carries
// a source map, the running statement's "file:line" is the box's detail text, and in tty mode
// "file:line: error: message" also goes to standard error.
#pragma once

#include <string_view>

namespace zelta {

struct Interpreter;

// `message` is code page 1251.
void ReportError(Interpreter& interpreter, std::string_view message);

}  // namespace zelta
