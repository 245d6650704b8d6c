// The split and the assembly from the command line: the same routines as the menu commands.
// Arguments are code page 1251 paths; the result is the exit status.
#pragma once

#include <string>
#include <vector>

namespace zelta {

// SOURCE LIST: the functions of the project SOURCE into function files and the list LIST.
int SplitCommand(const std::vector<std::string>& arguments);
// LIST: the functions that LIST names into the project beside it.
int AssembleCommand(const std::vector<std::string>& arguments);

}  // namespace zelta
