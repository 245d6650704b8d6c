// The Builder's command-line form, the Editor's road to a build from a read-only toolchain folder:
// `build.exe -o PROGRAM -- SOURCE` builds without asking anything and writes only PROGRAM; it ends
// with status 0, or with the failure's number and one line on standard error that locates it.
// The source comes after "--", so that a file name starting with "-" is never read as an option.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/core/build_hand_off.h"
#include "editor/core/failure.h"

namespace zelta {

// The Builder's arguments (the file system's own names) for the source and the program file beside it.
std::vector<std::string> CommandLineBuildArguments(std::string_view sourcePath);

// After the Builder's process ended: the program file's path, or the failure of the build.
Result<std::string> CommandLineBuildProgram(std::string_view builderPath, std::string_view sourcePath,
                                            const BuilderEnd& end);

}  // namespace zelta
