// The command-line forms of zte.exe that do their work without a window. The command line is read
// before any window system is touched, so these forms run with no display and no Qt platform
// plugin. Each form is one row of a table: its option, its arguments, its help line and what it
// runs.
#pragma once

#include <optional>

#include "editor/core/failure.h"

namespace zelta {

// The exit status of the form that the command line names, or nothing when it asks for the window
// (no arguments, or a file to open).
std::optional<int> RunCommandLine(int argc, char** argv);

// Writes the failure as one line on standard error, "zte.exe: <text> (<detail>)", and gives the
// exit status of a failed form.
int ReportCommandFailure(const Failure& failure);

}  // namespace zelta
