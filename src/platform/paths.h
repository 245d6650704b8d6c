// Paths of the system, kept as code page 1251 text like every other text of the programs.
// "\" and "/" both separate; the layer writes "/" and converts to the file system's UTF-8 names.
// Looking up an existing file falls back to a case-insensitive match of each name in its folder,
// as the system's programs expect ("Dialogs.zti" finds "DIALOGS.ZTI").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelta {

// The path of the running executable, and its folder ending with "/".
std::string ExecutablePath();
// A name that opens the running executable itself, whatever it is called or wherever it lies
// (the file as it was started, also after a rename).
inline constexpr std::string_view kRunningExecutableFile = "/proc/self/exe";
std::string ExecutableFolder();
std::string CurrentFolder();  // ends with "/"

// The folder with "/" appended unless it already ends with a separator.
std::string WithSeparator(std::string_view folder);

bool ContainsSeparator(std::string_view path);

// The file-system name of a path: UTF-8, every "\" written as "/".
std::string NativePath(std::string_view path);

// The native path of an existing file of this name: exact when it exists, else the first
// case-insensitive match of each missing name in its folder.
std::optional<std::string> LookUpPath(std::string_view path);

// "Exists" as a directory search sees it: an ordinary file (not a folder), not hidden
// (a name starting with "."), found by LookUpPath. Returns its native path.
std::optional<std::string> FindOrdinaryFile(std::string_view path);
bool OrdinaryFileExists(std::string_view path);

// True when the folder that would hold this path does not exist.
bool FolderMissing(std::string_view nativePath);

}  // namespace zelta
