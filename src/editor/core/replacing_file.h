// Writing a whole file so that it either is complete or was never touched: the bytes go to a new
// file beside it, which replaces it by renaming only when everything was written.
#pragma once

#include <string_view>

#include "editor/core/failure.h"

namespace zelta {

// Writes the bytes as the file `path` (code page 1251), replacing an old file of that name. A
// failure names the file and leaves neither a partial file nor a temporary one; an old file stays
// as it was.
Result<> WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace zelta
