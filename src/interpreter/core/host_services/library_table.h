// The libraries attached with USE, and RUN, which sends them commands. Texts are code page 1251.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/core/host_services/component_object.h"
#include "platform/message_box.h"

namespace zelta {

// One USE: the library name upper-cased and its object (none when creating it was given up).
struct LibraryEntry {
  std::string name;
  std::unique_ptr<ComponentObject> object;
};

// Entries in the order of the USE statements; a second USE of a name adds a second entry.
using LibraryTable = std::vector<LibraryEntry>;

// p1 to p5 of RUN.
using CommandParameters = std::array<std::string, 5>;

// What USE and RUN need from the running program.
struct LibraryContext {
  std::string programFolder;                             // ends with a separator
  MessageBoxes& boxes;                                   // the Retry/Cancel box
  std::function<void(std::string_view message)> report;  // the program's error report
};

// USE: attaches "<name>.dll" of the program's folder and returns what its Load returned;
// nothing when the file is missing (reported) or the user cancelled a failure.
std::optional<std::string> UseLibrary(LibraryTable& table, const LibraryContext& context, std::string_view name);

// RUN: calls Command of the first entry of that name with the command and p1 to p5; nothing when
// no entry has the name (reported). Throws NumberedError when the entry has no object or the
// method fails.
std::optional<std::string> RunLibraryCommand(const LibraryTable& table, const LibraryContext& context,
                                             std::string_view name, std::string_view command,
                                             const CommandParameters& parameters);

}  // namespace zelta
