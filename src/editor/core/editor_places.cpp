/*
 * Decides once where the Editor writes and how it builds, from whether its folder is writable, and
 * offers the file-system checks that decision needs.
 */
#include "editor/core/editor_places.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zelta {

EditorPlaces DecideEditorPlaces(std::string_view editorFolder, std::string_view dataHome, bool editorFolderWritable) {
  // A writable folder keeps everything in it: scratch documents there, hand-off builds, and file
  // types registered.
  if (editorFolderWritable) return {std::string(editorFolder), BuildRoute::HandOff, true};
  // With no data folder the scratch documents stay in the toolchain folder; otherwise
  // "/home/u/.local/share" gives "/home/u/.local/share/zelta/".
  const std::string scratchFolder =
      dataHome.empty() ? std::string(editorFolder) : std::string(dataHome) + "/zelta/";
  return {scratchFolder, BuildRoute::CommandLine, false};
}

bool FolderWritable(std::string_view folder) {
  // Creating a file in a folder needs write and search permission on it, hence both bits.
  return access(std::string(folder).c_str(), W_OK | X_OK) == 0;
}

bool MakeFolder(std::string_view folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(std::string(folder)), error);
  return !error;
}

}  // namespace zelta
