// The checker: reads a project and its libraries with the Builder's reading rules and reports
// what will not work, or not as written, when the Interpreter runs the program. Errors are
// faults of structure; warnings are lines that do something else than they seem to say.
// docs/checker.md describes every code.
#pragma once

#include <string>
#include <vector>

#include "checker/diagnostic.h"

namespace zelta {

// `toolFolder` and `sourceFolder` end with a separator: libraries are looked for in LIB/ of the
// first, then in the second.
std::vector<Diagnostic> CheckProgram(const std::string& source, const std::string& toolFolder,
                                     const std::string& sourceFolder);

}  // namespace zelta
