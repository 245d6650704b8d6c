// Where an included library is read from: a name with a folder in it, as written, when that file
// exists; else the library folder of the build folder; else the current folder (without a test, so
// that opening it reports the missing file).
#pragma once

#include <string>
#include <string_view>

namespace zelta {

std::string ResolveLibraryPath(std::string_view name, std::string_view buildFolder, std::string_view currentFolder);

}  // namespace zelta
