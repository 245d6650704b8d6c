// Starting another program without a shell and without waiting for it. Each child is reaped by a
// small waiting thread of its own when it ends, so no finished child is left as a zombie.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zelta {

struct ChildStart {
  std::vector<std::string> arguments;  // native (UTF-8) words, the program first; found on PATH
  std::string workingFolder;           // native; empty: the current folder
  bool silent = false;                 // standard output and error go to /dev/null
  std::string windowStyle;             // recorded for the child in ZELTA_WINDOW_STYLE
};

// The child's process id, or nothing when it could not be started. Standard input of a child is
// always /dev/null: the program's own input belongs to its dialogs.
std::optional<pid_t> StartChild(const ChildStart& start);

}  // namespace zelta
