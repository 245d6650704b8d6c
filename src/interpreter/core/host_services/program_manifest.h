// XPSTYLE takes the modern look only when the program's manifest ("<program>.exe.manifest")
// lies beside it.
#pragma once

#include <string_view>

namespace zelta {

// True when "<programPath>.manifest" exists as an ordinary file.
bool ProgramManifestExists(std::string_view programPath);

}  // namespace zelta
