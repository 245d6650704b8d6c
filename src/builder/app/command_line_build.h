// The Builder run from a command line: builds a named source into a named output, or only checks
// it. It never asks anything: a failure ends the build at once, with one line on standard error
// that says where ("<file>:<line>: error: ...") and the failure's number as the exit status.
#pragma once

#include <iosfwd>
#include <string>

#include "builder/core/command_line.h"

namespace zelta {

struct CommandLineEnvironment {
  std::string toolFolder;     // build.exe's folder, ending with "/": the stub and LIB/
  std::string currentFolder;  // ending with "/": relative paths of the command line start here
  char decimalSeparator = '.';
};

// Runs a Build or Check command; the exit status. Diagnostics go to `standardError` in the
// terminal's charset. A check prints every finding of the checker and ends with 1 when there is
// an error (or, with --werror, a warning), else 0; a build prints the checker's warnings first
// and, with --werror, ends with 1 before writing anything when there is one.
int RunBuilderCommand(const BuilderCommand& command, const CommandLineEnvironment& env, std::ostream& standardError);

}  // namespace zelta
