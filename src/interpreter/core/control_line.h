// The control lines that the engine runs itself: IF, ENDIF, FOR and NEXT, told apart by the
// line's start as written (a line that begins with a blank is none of them).
#pragma once

#include <cstdint>
#include <string_view>

namespace zelta {

enum class Control : uint8_t { kNone, kIf, kEndIf, kFor, kNext };

Control ControlOf(std::string_view line);

// The length of the control word with the blank after it, where the line's text begins.
size_t ControlWordLength(Control control);

}  // namespace zelta
