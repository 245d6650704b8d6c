// build.exe's command line. Without arguments the Builder keeps the hand-off of its own folder;
// with arguments it builds (or only checks) a named source and never asks anything.
//
//   build.exe SOURCE [-o OUTPUT] [--werror]
//   build.exe --check [--werror] SOURCE
//   build.exe --help | --version
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelta {

enum class BuilderAction { HandOff, Build, Check, Help, Version };

struct BuilderCommand {
  BuilderAction action = BuilderAction::HandOff;
  std::string source;  // as given, code page 1251
  std::string output;  // as given, or the source's name with ".exe" beside it
  bool warningsAreErrors = false;
};

// A command line that names no command: what is wrong with it, in the system's words.
struct UsageError {
  std::string message;
};

// The arguments after the program's name, code page 1251.
std::variant<BuilderCommand, UsageError> ReadBuilderCommandLine(const std::vector<std::string>& arguments);

// The source's path with its extension (if any) replaced by ".exe".
std::string DefaultOutputPath(std::string_view source);

// The folder of a source, ending with a separator; a relative one starts in the current folder.
// Libraries come from LIB/ of the tool folder, then from there.
std::string SourceFolder(std::string_view source, std::string_view currentFolder);

// The help text: every form of the command line, one to a line.
std::string BuilderUsage();

}  // namespace zelta
