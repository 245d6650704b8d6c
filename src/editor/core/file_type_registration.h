// Registers the Editor for its file types with the desktop: a shared-mime-info package, a .desktop
// file and an icon under the user's data folder, written again at every start.
#pragma once

#include <string>
#include <vector>

#include "editor/core/failure.h"

namespace zelta {

struct RegistrationFile {
  std::string relativePath;  // under the data folder
  std::string contents;
};

// The registered extensions, in the order they are written.
inline constexpr const char* kRegisteredExtensions[] = {"ztc", "zti", "ztf"};

// $XDG_DATA_HOME when set and absolute, else $HOME/.local/share; empty when neither is known.
std::string DataHomeFolder(const char* xdgDataHome, const char* home);

// The value of a .desktop Exec key that starts the executable with one file argument: the path
// quoted and escaped so that no character of it acts as a field code or a shell character.
std::string DesktopExecValue(const std::string& executablePath);

// The files that register the executable (a UTF-8 path) for the extensions.
std::vector<RegistrationFile> FileTypeRegistrationFiles(const std::string& executablePath);

// Writes the files under the data folder; stops at the first failure and gives it.
Result<> WriteFileTypeRegistration(const std::string& dataHome, const std::string& executablePath);

}  // namespace zelta
