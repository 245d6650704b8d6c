// Where the Editor writes, decided once at start from whether its toolchain folder is writable.
// A writable folder is a toolchain of the user's own: scratch documents and the hand-off files
// live in it, and the Editor registers its file types in the user's data folder. A read-only
// folder is an installation by the system (a package): scratch documents go to the user's data
// folder, builds go through the Builder's command-line form, nothing is written beside the
// programs, and the package's own files register the file types.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

enum class BuildRoute {
  HandOff,      // the source as BUILD_ beside the Builder, started with no arguments
  CommandLine,  // build.exe -o PROGRAM -- SOURCE
};

struct EditorPlaces {
  std::string scratchFolder;  // the file system's own name, ends with "/"
  BuildRoute buildRoute = BuildRoute::HandOff;
  bool registersFileTypes = true;
};

// The Editor's places for its toolchain folder (ending with "/") and the user's data folder
// (DataHomeFolder; empty when unknown, which leaves the scratch
// documents in the toolchain folder, where saving them reports the failure).
EditorPlaces DecideEditorPlaces(std::string_view editorFolder, std::string_view dataHome, bool editorFolderWritable);

// Whether the user may create files in the folder. Paths here are the file system's own names.
bool FolderWritable(std::string_view folder);

// Creates the folder and those above it when missing; false when it cannot.
bool MakeFolder(std::string_view folder);

}  // namespace zelta
