#include "builder/core/library_path.h"

#include "platform/paths.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

std::string ResolveLibraryPath(std::string_view name, std::string_view buildFolder, std::string_view currentFolder) {
  if (ContainsSeparator(name) && OrdinaryFileExists(name)) return std::string(name);
  const std::string fromLib = WithSeparator(buildFolder) + kLibraryFolderName + "/" + std::string(name);
  if (OrdinaryFileExists(fromLib)) return fromLib;
  return WithSeparator(currentFolder) + std::string(name);
}

}  // namespace zelta
