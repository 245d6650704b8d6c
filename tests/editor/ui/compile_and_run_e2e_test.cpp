// F9 end to end: the real Builder and the real Interpreter stub build and run a program that
// writes a file.
#include <gtest/gtest.h>

#include <QAction>

#include "editor_fixture.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

TEST(CompileAndRunEndToEnd, F9RunsAProgramThatWritesAFile) {
  test::EditorFixture fixture(test::ReadBytes(test::ToolchainFile("Zelta.dat")));
  const fs::path out = fixture.temp.path() / "work" / "out.txt";
  const std::string source = "function main\r\n  io \"MSG\", \"FILE\"\r\n  write \"hello\", \"" + out.string() +
                             "\"\r\n  halt\r\nendfunc";
  Teditor& editor = fixture.Start(fixture.temp.Write("work/prog.ztc", source).string());
  editor.action("compileAndRun")->trigger();
  ASSERT_TRUE(test::WaitFor([&] { return !editor.compileRunning(); }));
  EXPECT_TRUE(fixture.log->errors.empty());
  EXPECT_TRUE(fs::exists(fixture.temp.path() / "work" / "prog.exe"));
  EXPECT_EQ(test::ReadBytes(out), "hello\r\n");
  EXPECT_FALSE(fs::exists(fixture.tool() / "BUILD_"));
}

}  // namespace
}  // namespace zelta
