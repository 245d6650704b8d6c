// Text files that WRITE appends to: one line per call, opened and closed each time.
#pragma once

#include <string_view>

namespace zelta {

// Appends the line and CR LF to the file, creating it when missing. Throws NumberedError when
// the file cannot be opened or written; then nothing is written.
void AppendTextLine(std::string_view path, std::string_view line);

}  // namespace zelta
