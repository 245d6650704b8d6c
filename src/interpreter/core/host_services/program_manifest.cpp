/*
 * Appends ".manifest" to the path exactly as given and checks only that an ordinary file of that
 * name exists.
 */
#include "interpreter/core/host_services/program_manifest.h"

#include <string>

#include "platform/paths.h"

namespace zelta {

bool ProgramManifestExists(std::string_view programPath) {
  return OrdinaryFileExists(std::string(programPath) + ".manifest");
}

}  // namespace zelta
