// EXEC: starts a program by its command line in a window style, and BROWSE: opens a file, folder
// or address with the program associated with it (xdg-open). Texts are code page 1251.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zelta {

enum class WindowStyle { Hidden, NormalFocus, MinimisedFocus, MaximisedFocus, NormalNoFocus, MinimisedNoFocus };

// The window style of an EXEC mode: 0 hidden, 1 normal, 2 minimised, 3 maximised, 4 normal
// without focus, 6 minimised without focus; any other mode normal with focus.
WindowStyle WindowStyleOfMode(int32_t mode);
std::string_view WindowStyleName(WindowStyle style);

// The process id of the started program; nothing when it could not be started. A hidden program
// writes to /dev/null instead of the program's own output.
std::optional<pid_t> ExecuteCommandLine(std::string_view commandLine, WindowStyle style);

// Runs xdg-open on the target with the folder as its working folder (the current folder when the
// folder does not exist). A target with a scheme ("https:", "mailto:") goes as written; any
// other is a path. `show` is recorded as the window style hint.
std::optional<pid_t> ShellOpen(std::string_view target, std::string_view folder, int32_t show);

}  // namespace zelta
