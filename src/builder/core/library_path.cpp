/*
 * Lists the places a library may be and picks the first that holds an ordinary file; the last
 * place is returned untested, so the later open reports its absence.
 */
#include "builder/core/library_path.h"

#include "platform/paths.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

std::vector<std::string> LibraryPlaces(std::string_view name, std::string_view buildFolder,
                                       std::string_view currentFolder) {
  std::vector<std::string> places;
  // Only a name holding a folder is tried as written; a bare "x.lib" gives just two places.
  if (ContainsSeparator(name)) places.emplace_back(name);
  places.push_back(WithSeparator(buildFolder) + kLibraryFolderName + "/" + std::string(name));
  places.push_back(WithSeparator(currentFolder) + std::string(name));
  return places;
}

std::string ResolveLibraryPath(std::string_view name, std::string_view buildFolder, std::string_view currentFolder) {
  const std::vector<std::string> places = LibraryPlaces(name, buildFolder, currentFolder);
  // Stops before the last place, which is never tested.
  for (size_t i = 0; i + 1 < places.size(); ++i)
    if (OrdinaryFileExists(places[i])) return places[i];
  return places.back();
}

}  // namespace zelta
