// Where an included library is read from: a name with a folder in it, as written, when that file
// exists; else the library folder of the build folder; else the current folder (without a test, so
// that opening it reports the missing file).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// The places a library is looked for, in order: the name as written (only when it holds a
// folder), the library folder, the current folder.
std::vector<std::string> LibraryPlaces(std::string_view name, std::string_view buildFolder,
                                       std::string_view currentFolder);

// The first of the places where an ordinary file exists; else the last place.
std::string ResolveLibraryPath(std::string_view name, std::string_view buildFolder, std::string_view currentFolder);

}  // namespace zelta
