// A shared module that a program carries inside itself as bytes and loads from memory, through an
// anonymous file, when it first needs it: the program stays one file, and the libraries that only
// the module uses (the window system's) are loaded only then.
#pragma once

#include <span>
#include <string>

namespace zelta {

// The address of `symbol` in the module whose bytes are `module`; nothing when the module cannot
// be loaded or lacks the symbol, with the reason in `error`. The module stays loaded until the
// process ends.
void* LoadEmbeddedModuleSymbol(std::span<const unsigned char> module, const char* symbol, std::string& error);

}  // namespace zelta
