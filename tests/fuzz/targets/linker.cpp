/*
 * Links the bytes before the first NUL as the project and those after it as the library; with no
 * NUL the library is empty.
 */
#include "fuzz_targets.h"
#include "harness/fuzz_folder.h"
#include "harness/fuzz_input.h"

namespace zelta::fuzz {

int FuzzLinker(const uint8_t* data, size_t size) {
  const auto [project, library] = CutAt(InputText(data, size), '\0');
  FuzzFolder::Get().Link(project, library);
  return 0;
}

}  // namespace zelta::fuzz
