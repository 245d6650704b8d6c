/*
 * Tests path lookup. FindOrdinaryFile matches each name of a path ignoring case and accepts
 * backslashes as separators. It gives the path as spelled on disk, or nullopt for folders, hidden
 * files and anything missing. The helpers convert separators and end folders with one.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelta {
namespace {

TEST(Paths, ExistingFilesAreFoundIgnoringCaseOfEachName) {
  test::TempFolder temp;
  temp.Write("tool/LIB/Dialogs.zti", "x");
  temp.Write("tool/BUILD_.EXE", "x");
  temp.Write("tool/.hidden", "x");
  // The Cyrillic name is asked in uppercase through test::Cp. It must be found with its on-disk
  // spelling, so case is ignored beyond ASCII letters too.
  temp.Write("tool/Проект.ztc", "x");
  const std::string root = temp.slashed();
  struct Case { std::string asked; std::optional<std::string> found; };
  const Case cases[] = {
      {root + "tool/LIB/Dialogs.zti", root + "tool/LIB/Dialogs.zti"},
      {root + "tool/lib/dialogs.ZTI", root + "tool/LIB/Dialogs.zti"},
      {root + "tool\\BUILD_.exe", root + "tool/BUILD_.EXE"},
      {root + test::Cp("tool/ПРОЕКТ.ztc"), root + "tool/Проект.ztc"},
      {root + "tool/LIB", std::nullopt},      // a folder is no ordinary file
      {root + "tool/.hidden", std::nullopt},  // hidden
      {root + "tool/missing.zti", std::nullopt},
      {root + "nowhere/BUILD_", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindOrdinaryFile(c.asked), c.found) << c.asked;
  EXPECT_EQ(LookUpPath(root + "TOOL/lib"), root + "tool/LIB");
}

TEST(Paths, SeparatorsAndFolders) {
  EXPECT_EQ(WithSeparator("/a/b"), "/a/b/");
  EXPECT_EQ(WithSeparator("/a/b/"), "/a/b/");
  // A path already ending in a backslash gets no slash added, and "/" stays as it is.
  EXPECT_EQ(WithSeparator("C:\\"), "C:\\");
  EXPECT_EQ(WithSeparator("/"), "/");
  EXPECT_EQ(NativePath("sub\\lib.zti"), "sub/lib.zti");
  EXPECT_EQ(NativePath(test::Cp("Папка\\файл")), "Папка/файл");
  EXPECT_TRUE(ContainsSeparator("sub\\x"));
  EXPECT_FALSE(ContainsSeparator("x.zti"));
  EXPECT_EQ(ExecutableFolder().back(), '/');
  EXPECT_EQ(CurrentFolder().back(), '/');
}

}  // namespace
}  // namespace zelta
