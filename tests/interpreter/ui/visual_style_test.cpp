/*
 * ApplyVisualStyle sets the application's Qt style: Classic gives "windows" and Modern gives
 * "fusion". ProgramManifestExists looks for a file named after the program plus ".manifest" in the
 * same folder.
 */
#include "interpreter/ui/visual_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <filesystem>

#include "interpreter/core/host_services/program_manifest.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

TEST(VisualStyle, ClassicUntilModernIsAsked) {
  ApplyVisualStyle(VisualStyle::Classic);
  EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
  ApplyVisualStyle(VisualStyle::Modern);
  EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
}

TEST(VisualStyle, TheManifestLiesBesideTheProgram) {
  test::TempFolder temp;
  const std::string program = temp.slashed() + "prog.exe";
  EXPECT_FALSE(ProgramManifestExists(program));
  temp.Write("prog.exe.manifest/inner", "");
  // A folder with the manifest's name does not count.
  EXPECT_FALSE(ProgramManifestExists(program)) << "a folder is no manifest";
  std::filesystem::remove_all(temp.path() / "prog.exe.manifest");
  // Upper-case letters still match "prog.exe".
  temp.Write("PROG.EXE.MANIFEST", "<assembly/>");
  EXPECT_TRUE(ProgramManifestExists(program));
}

}  // namespace
}  // namespace zelta
