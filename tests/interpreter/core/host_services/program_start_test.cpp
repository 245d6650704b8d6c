/*
 * Tests program starting. WindowStyleOfMode maps a mode number to a style, ExecuteCommandLine
 * starts a child and returns its process id, and ShellOpen hands a file or address to xdg-open.
 * Started children write report files on their own schedule, so Eventually and ReadWhenWritten
 * poll until a report is complete. ShellOpenTest puts a recording xdg-open script first on PATH.
 */
#include "interpreter/core/host_services/program_start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Waits for something a started child does; a child that never does it fails the test after a
// minute instead of hanging it.
template <typename Condition>
bool Eventually(Condition condition) {
  // 6000 slices of 10 ms make the one-minute limit.
  for (int slice = 0; slice < 6000; ++slice) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string ReadWhenWritten(const std::filesystem::path& file) {
  std::string text;
  Eventually([&] {
    text = std::filesystem::exists(file) ? ReadBytes(file) : std::string();
    // A report counts only once it ends in a newline, so a half-written file is not taken; on
    // timeout the last text read is returned.
    return !text.empty() && text.back() == '\n';
  });
  return text;
}

// A process that has ended and been reaped is gone from /proc; an unreaped one stays a zombie.
bool ProcessGone(pid_t pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }

TEST(WindowStyle, ModesMapToTheirStyles) {
  // Modes without a style of their own (5, 7 and -1) fall back to NormalFocus.
  const std::pair<int32_t, WindowStyle> cases[] = {
      {0, WindowStyle::Hidden},         {1, WindowStyle::NormalFocus},      {2, WindowStyle::MinimisedFocus},
      {3, WindowStyle::MaximisedFocus}, {4, WindowStyle::NormalNoFocus},    {5, WindowStyle::NormalFocus},
      {6, WindowStyle::MinimisedNoFocus}, {7, WindowStyle::NormalFocus},   {-1, WindowStyle::NormalFocus}};
  for (const auto& [mode, style] : cases) EXPECT_EQ(WindowStyleOfMode(mode), style) << mode;
}

TEST(ExecuteCommandLine, StartsTheProgramWithItsArgumentsAndReturnsItsProcessId) {
  TempFolder temp;
  const std::string report = temp.slashed() + "report";
  // The shell writes its own pid, ZELTA_WINDOW_STYLE, its first argument in brackets and its
  // argument count. "two words" must arrive as one argument, and the pid must equal the one
  // returned.
  const std::string commandLine =
      "/bin/sh -c \"echo $$ $ZELTA_WINDOW_STYLE \\\"[$1]\\\" $# >" + report + "\" sh \"two words\"";
  const std::optional<pid_t> pid = ExecuteCommandLine(commandLine, WindowStyle::MinimisedFocus);
  ASSERT_TRUE(pid);
  EXPECT_EQ(ReadWhenWritten(report), std::to_string(*pid) + " minimised [two words] 1\n");
  // A process id that disappears from /proc shows that the ended child was reaped.
  EXPECT_TRUE(Eventually([&] { return ProcessGone(*pid); })) << "the ended child is left as a zombie";
}

TEST(ExecuteCommandLine, AProgramThatCannotStartGivesNoProcess) {
  // Both a program that does not exist and a blank command line give no process.
  EXPECT_FALSE(ExecuteCommandLine("zelta-no-such-program-here", WindowStyle::NormalFocus));
  EXPECT_FALSE(ExecuteCommandLine("   ", WindowStyle::NormalFocus));
}

// xdg-open stands first on PATH as a script that records its folder and arguments.
class ShellOpenTest : public testing::Test {
 protected:
  void SetUp() override {
    // The script writes to opened.tmp and then renames it, so "opened" appears only when complete.
    temp.Write("bin/xdg-open", "#!/bin/sh\necho \"$PWD|$#|$1\" > \"" + temp.slashed() + "opened.tmp\"\nmv \"" +
                                   temp.slashed() + "opened.tmp\" \"" + temp.slashed() + "opened\"\n");
    // owner_all replaces the permissions, which makes the script executable.
    std::filesystem::permissions(temp.path() / "bin/xdg-open", std::filesystem::perms::owner_all);
    savedPath_ = std::getenv("PATH");
    // The old PATH is kept so that TearDown can put it back.
    setenv("PATH", (temp.slashed() + "bin:" + savedPath_).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  std::string Opened() { return ReadWhenWritten(temp.path() / "opened"); }

  TempFolder temp;

 private:
  std::string savedPath_;
};

TEST_F(ShellOpenTest, OpensAFileFromTheGivenFolder) {
  std::filesystem::create_directory(temp.path() / "docs");
  const std::string folder = temp.slashed() + "docs";
  ASSERT_TRUE(ShellOpen("readme.txt", folder, 1));
  // The recorded line is working folder, argument count and first argument.
  EXPECT_EQ(Opened(), folder + "|1|readme.txt\n");
}

TEST_F(ShellOpenTest, AddressesGoAsWrittenAndAMissingFolderIsLeftAlone) {
  // The address is passed unchanged, and since "C:\\" is no folder here the working folder stays
  // the test's own.
  ASSERT_TRUE(ShellOpen("mailto:someone@example.org", "C:\\", 1));
  EXPECT_EQ(Opened(), std::filesystem::current_path().string() + "|1|mailto:someone@example.org\n");
}

TEST_F(ShellOpenTest, PathsTakeTheSystemsSeparator) {
  // Backslashes become slashes, the trailing slash of the folder is dropped in the recorded
  // working folder, and mode 0 still opens.
  ASSERT_TRUE(ShellOpen("sub\\file name.txt", temp.slashed(), 0));
  EXPECT_EQ(Opened(), temp.path().string() + "|1|sub/file name.txt\n");
}

}  // namespace
}  // namespace zelta
