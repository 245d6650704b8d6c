// The Editor's side of a build against a real build.exe in a toolchain folder of its own, whose
// stub is a small shell script that notes that it ran.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "editor/core/build_hand_off.h"
#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Runs as a program image: notes that it ran, then ends before the appended program tail.
const std::string kScriptStub = "#!/bin/sh\necho ran > \"$0.ran\"\nexit 0\n";

class HandOff : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CopyFromToolchain(temp.path() / "tool", {"build.exe"});
    temp.Write("tool/Zelta.dat", kScriptStub);
  }

  std::string tool() const { return temp.slashed() + "tool/"; }

  BuilderEnd RunBuilder() const {
    test::ProcessRun run;
    run.program = files.Builder();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    const test::ProcessResult result = test::RunProcess(run);
    return {true, result.exitStatus >= 0, result.exitStatus, result.err};
  }

  test::TempFolder temp;
  HandOffFiles files{tool()};
};

TEST_F(HandOff, SuccessfulBuildLeavesAnExecutableProgramBesideTheSource) {
  const std::string source = temp.Write("work/prog.ztc", "function main\r\n  halt\r\nendfunc").string();
  temp.Write("work/prog.exe", "an earlier program");
  ASSERT_EQ(PrepareHandOff(files, source), "");
  EXPECT_EQ(test::ReadBytes(files.HandOffFile()), test::ReadBytes(source));

  const BuildResult result = FetchProgram(files, source, RunBuilder());
  ASSERT_EQ(result.failure, "");
  ASSERT_EQ(result.programPath, temp.slashed() + "work/prog.exe");
  const std::string program = test::ReadBytes(*result.programPath);
  EXPECT_TRUE(program.starts_with(kScriptStub)) << "the earlier program is replaced by the build";
  EXPECT_EQ(program, test::ReadBytes(temp.path() / "tool/BUILD_.EXE"));
  struct stat info {};
  ASSERT_EQ(stat(result.programPath->c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0111u);

  RemoveHandOffFiles(files);
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_"));
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_.EXE"));

  test::ProcessRun run;
  run.program = *result.programPath;
  EXPECT_EQ(test::RunProcess(run).exitStatus, 0);
  EXPECT_EQ(test::ReadBytes(*result.programPath + ".ran"), "ran\n");
}

TEST_F(HandOff, FailedBuildIsReportedAndItsPartialImageNeverTaken) {
  const std::string source = temp.Write("work/prog.ztc", "function other\r\nendfunc").string();
  ASSERT_EQ(PrepareHandOff(files, source), "");
  const BuilderEnd end = RunBuilder();
  ASSERT_EQ(end.exitStatus, 5) << end.standardError;
  ASSERT_TRUE(fs::exists(temp.path() / "tool/BUILD_.EXE")) << "the Builder leaves a partial image";

  const BuildResult result = FetchProgram(files, source, end);
  EXPECT_FALSE(result.programPath);
  EXPECT_FALSE(fs::exists(temp.path() / "work/prog.exe"));
  const std::string failure = Cp1251ToUtf8(result.failure);
  EXPECT_NE(failure.find("Ошибка 5: Недопустимый вызов процедуры или аргумент"), std::string::npos) << failure;
  EXPECT_NE(failure.find("build.exe: "), std::string::npos) << "the Builder's own line is shown";
}

TEST_F(HandOff, StaleOutputOfAnEarlierBuildIsRemovedBeforeTheBuilderStarts) {
  temp.Write("tool/BUILD_.EXE", "stale image");
  const std::string source = temp.Write("work/prog.ztc", "function main\r\nendfunc").string();
  ASSERT_EQ(PrepareHandOff(files, source), "");
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_.EXE"));
  // A Builder that ended well but wrote nothing: no program is made.
  const BuildResult result = FetchProgram(files, source, BuilderEnd{});
  EXPECT_FALSE(result.programPath);
  EXPECT_NE(Cp1251ToUtf8(result.failure).find("Ошибка 53"), std::string::npos);
}

TEST_F(HandOff, BuilderThatDidNotStartOrCrashedIsAFailure) {
  const std::string source = temp.Write("work/prog.ztc", "x").string();
  temp.Write("tool/BUILD_.EXE", "complete-looking image");
  for (const BuilderEnd& end : {BuilderEnd{false, false, 0, ""}, BuilderEnd{true, false, 0, ""}}) {
    const BuildResult result = FetchProgram(files, source, end);
    EXPECT_FALSE(result.programPath);
    EXPECT_FALSE(result.failure.empty());
  }
  EXPECT_NE(Cp1251ToUtf8(FetchProgram(files, source, {false, false, 0, ""}).failure).find(files.Builder()),
            std::string::npos);
}

TEST_F(HandOff, MissingSourceIsReportedBeforeAnythingStarts) {
  EXPECT_NE(Cp1251ToUtf8(PrepareHandOff(files, temp.slashed() + "work/none.ztc")).find("Ошибка 76"),
            std::string::npos);
}

TEST(ProgramFilePath, CutsTheLastExtensionOfTheName) {
  struct Case {
    const char* source;
    const char* program;
  };
  for (const Case& c : {Case{"/w/prog.ztc", "/w/prog.exe"}, Case{"/w/prog", "/w/prog.exe"},
                        Case{"/w/a.b.ztc", "/w/a.b.exe"}, Case{"/w.d/prog", "/w.d/prog.exe"},
                        Case{"D:\\work\\prog.ztc", "D:\\work\\prog.exe"}}) {
    EXPECT_EQ(ProgramFilePath(c.source), c.program) << c.source;
  }
}

}  // namespace
}  // namespace zelta
