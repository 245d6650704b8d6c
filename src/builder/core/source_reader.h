// Reading a source file the Builder's way: a line ends at CR or CR LF (a lone LF stays inside the
// line), leading spaces and tabs of every line are dropped, and the lines are joined with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

std::string_view StripLeadingBlanks(std::string_view line);

std::string ReadSourceText(std::string_view fileBytes);

}  // namespace zelta
