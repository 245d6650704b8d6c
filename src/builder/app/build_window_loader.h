// The window side of build.exe, loaded from the module that it carries inside itself.
#pragma once

#include <memory>

#include "builder/core/build_window.h"

namespace zelta {

// The windows of a build in GUI mode; nothing when the window system cannot be loaded, after a
// line on standard error that says why.
std::unique_ptr<BuildWindow> LoadBuildWindow(int& argc, char** argv);

}  // namespace zelta
