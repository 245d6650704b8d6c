/*
 * Looks up the creation function in the window module that build.exe carries inside itself and
 * calls it with the program's arguments. The caller owns the window that comes back; a failed
 * lookup gives null after one line on standard error.
 */
#include "builder/app/build_window_loader.h"

#include <iostream>
#include <string>

#include "platform/embedded_module.h"

// The module's bytes, placed into build.exe when it is linked (build_window_module_data.cpp).
extern "C" const unsigned char zelta_build_window_module[];
// The two symbols bracket the module's bytes: the start and the end of one range, handed together
// to the loader.
extern "C" const unsigned char zelta_build_window_module_end[];

namespace zelta {

std::unique_ptr<BuildWindow> LoadBuildWindow(int& argc, char** argv) {
  using CreateBuildWindow = BuildWindow* (*)(int*, char**);
  std::string error;
  void* entry = LoadEmbeddedModuleSymbol({zelta_build_window_module, zelta_build_window_module_end},
                                         "ZeltaCreateBuildWindow", error);
  if (!entry) {
    std::cerr << "build.exe: the window system cannot be loaded: " << error << std::endl;
    return nullptr;
  }
  // The function type takes argc by address, so the module receives the caller's own count rather
  // than a copy.
  return std::unique_ptr<BuildWindow>(reinterpret_cast<CreateBuildWindow>(entry)(&argc, argv));
}

}  // namespace zelta
