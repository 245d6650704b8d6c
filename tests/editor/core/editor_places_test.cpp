// Where the Editor writes: its toolchain folder when that is writable, else the user's data folder
// with builds through the Builder's command line and no registration of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core/editor_places.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

// With a writable toolchain folder, scratch files go there, builds use HandOff and file types are
// registered. Otherwise the scratch folder is "zelta/" under the data folder, builds use the
// command line and nothing is registered. Without a data folder the toolchain folder stays the
// scratch folder either way.
TEST(EditorPlaces, FollowWhetherTheToolchainFolderIsWritable) {
  struct Case {
    const char* name;
    const char* dataHome;
    bool writable;
    const char* scratchFolder;
    BuildRoute route;
    bool registers;
  };
  const Case cases[] = {
      {"own toolchain", "/home/u/.local/share", true, "/home/u/zelta/", BuildRoute::HandOff, true},
      {"own toolchain, no data folder", "", true, "/home/u/zelta/", BuildRoute::HandOff, true},
      {"installed", "/home/u/.local/share", false, "/home/u/.local/share/zelta/", BuildRoute::CommandLine, false},
      {"installed, no data folder", "", false, "/home/u/zelta/", BuildRoute::CommandLine, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorPlaces places = DecideEditorPlaces("/home/u/zelta/", c.dataHome, c.writable);
    EXPECT_EQ(places.scratchFolder, c.scratchFolder);
    EXPECT_EQ(places.buildRoute, c.route);
    EXPECT_EQ(places.registersFileTypes, c.registers);
  }
}

// The data folder's non-ASCII bytes are joined into the scratch folder exactly as given.
TEST(EditorPlaces, DataFolderKeepsTheSystemsNames) {
  const EditorPlaces places = DecideEditorPlaces("/usr/lib/zelta/", "/home/\xD0\xAF/\xE6\x97\xA5/share", false);
  EXPECT_EQ(places.scratchFolder, "/home/\xD0\xAF/\xE6\x97\xA5/share/zelta/");
}

// FolderWritable is false for a folder not yet made. MakeFolder creates several levels at once,
// succeeds again on an existing folder, and fails when a plain file stands in the path.
TEST(EditorPlaces, FolderWritableAndMakeFolder) {
  test::TempFolder temp;
  const std::string nested = temp.slashed() + "a/b/zelta/";
  EXPECT_TRUE(FolderWritable(temp.slashed()));
  EXPECT_FALSE(FolderWritable(nested));
  EXPECT_TRUE(MakeFolder(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(FolderWritable(nested));
  EXPECT_TRUE(MakeFolder(nested)) << "an existing folder is kept";
  temp.Write("file", "x");
  EXPECT_FALSE(MakeFolder(temp.slashed() + "file/zelta/")) << "a file stands where a folder is needed";
}

}  // namespace
}  // namespace zelta
