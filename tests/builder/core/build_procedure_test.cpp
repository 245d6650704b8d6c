#include "builder/core/build_procedure.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "image/function_code.h"
#include "image/program_tail.h"
#include "image/scramble.h"
#include "support/build_fixture.h"

namespace zelta {
namespace {

using test::BuildFixture;
using test::Lines;
namespace fs = std::filesystem;

// Runs a test body with the process's current folder set to a folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST(BuildLibraries, AreTakenFromLibFirstThenTheCurrentFolder) {
  BuildFixture fixture;
  fixture.WriteLibrary("Dialogs.zti", "  FUNCTION FromLib\r\nENDFUNC");
  fixture.temp.Write("cwd/dialogs.zti", "FUNCTION FromCwd\r\nENDFUNC");
  fixture.temp.Write("cwd/mine.zti", "FUNCTION Mine\r\nENDFUNC");
  fixture.temp.Write("cwd/sub/deep.zti", "FUNCTION Deep\r\n#INCLUDE nested.zti");
  fixture.WriteSource(Lines({"   #include dialogs.zti", "#INCLUDE mine.zti", "#include sub\\deep.zti",
                             "#include dialogs.zti", "#INCLUDE", "FUNCTION MAIN", "FromLib", "ENDFUNC"}));
  InFolder cwd(fixture.currentFolder());
  const auto run = fixture.Link();
  EXPECT_FALSE(run.failure);
  EXPECT_EQ(run.linked, Lines({"FUNCTION $<1> {}", "ENDFUNC", "FUNCTION $<2> {}", "ENDFUNC",
                               "FUNCTION $<3> {}", "#INCLUDE nested.zti", "FUNCTION $<4> {}", "ENDFUNC",
                               "#INCLUDE", "FUNCTION $<5> {}", "$<4>", "ENDFUNC"}));
}

TEST(BuildLibraries, AMissingLibraryIsReportedAndEndsTheBuild) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"#INCLUDE  lib.zti", "FUNCTION MAIN", "ENDFUNC"}));
  fixture.WriteLibrary("lib.zti", "FUNCTION X");  // the name asked for begins with a blank
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kFileNotFound);
  EXPECT_EQ(run.failure->file(), fixture.currentFolder() + " lib.zti");
  EXPECT_EQ(run.reported, (std::vector<int>{53, 53, 53}));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

TEST(BuildLibraries, ALibraryThatAppearsBeforeTheRetrySucceeds) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"#INCLUDE late.zti", "FUNCTION MAIN", "Late", "ENDFUNC"}));
  BuildData data = HandOffBuildData(fixture.toolFolder());
  const BuildEnvironment env{fixture.toolFolder(), fixture.currentFolder(), '.', {}};
  int reports = 0;
  StepRunner steps([&](const NumberedError&) {
    fixture.WriteLibrary("late.zti", "FUNCTION Late\r\nENDFUNC");
    return ++reports < 3;
  });
  LinkProgram(data, env, steps);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(test::ReadableCodes(data.text), Lines({"FUNCTION $<1> {}", "ENDFUNC", "FUNCTION $<2> {}", "$<1>", "ENDFUNC"}));
}

TEST(BuildImage, IsTheStubFollowedByTheTail) {
  BuildFixture fixture;
  const std::string message = test::Cp("MSG \"Привет\"");
  fixture.WriteSource(Lines({"FUNCTION MAIN", message, "ENDFUNC"}));
  const auto run = fixture.Build();
  ASSERT_FALSE(run.failure);
  const std::string image = fixture.OutputBytes();
  const std::string text = "FUNCTION $" + MakeFunctionCode(1) + " {}\r\n" + message + "\r\nENDFUNC";
  ASSERT_EQ(image.size(), test::kTestStub.size() + 5 + 2 + 4 + text.size());
  EXPECT_EQ(image.substr(0, test::kTestStub.size()), test::kTestStub);
  const ProgramTail tail = ReadProgramTail(image);
  EXPECT_EQ(tail.entryCode, MakeFunctionCode(1));
  EXPECT_EQ(UnscrambleText(tail.scrambledText), text);
  struct stat info {};
  ASSERT_EQ(stat((fixture.temp.path() / "tool" / "BUILD_.EXE").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0111) << "the image is executable";
}

TEST(BuildImage, MainAsThe300thHeaderGivesEntryCodeBytes1And44) {
  std::string source;
  for (int n = 1; n < 300; ++n) source += "FUNCTION F" + std::to_string(n) + "\r\nENDFUNC\r\n";
  source += "FUNCTION MAIN\r\nENDFUNC";
  BuildFixture fixture;
  fixture.WriteSource(source);
  ASSERT_FALSE(fixture.Build().failure);
  EXPECT_EQ(ReadProgramTail(fixture.OutputBytes()).entryCode, std::string("\x01\x2C", 2));
}

// A source whose linked text has exactly `length` characters.
std::string SourceOfLinkedLength(size_t length) {
  const std::string head = "FUNCTION MAIN\r\n";
  const std::string tail = "\r\nENDFUNC";
  const size_t headerLength = std::string("FUNCTION $xx {}\r\n").size();
  return head + "MSG " + std::string(length - headerLength - tail.size() - 4, 'x') + tail;
}

TEST(BuildImage, TextsUpTo32767CharactersAreWritten) {
  BuildFixture fixture;
  fixture.WriteSource(SourceOfLinkedLength(32767));
  const auto written = fixture.Build();
  ASSERT_FALSE(written.failure);
  EXPECT_EQ(fixture.OutputBytes().size(), test::kTestStub.size() + 11 + 32767);

  fixture.WriteSource(SourceOfLinkedLength(32768));
  const auto refused = fixture.Build();
  ASSERT_TRUE(refused.failure);
  EXPECT_EQ(refused.failure->number(), kOverflow);
  EXPECT_EQ(fixture.OutputBytes().size(), test::kTestStub.size() + 11 + 32767) << "the old image is untouched";
}

TEST(BuildImage, WithoutMainTheImageHoldsTheStubAndTheMarker) {
  BuildFixture fixture;
  fixture.WriteSource("");
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kInvalidArgument);
  EXPECT_EQ(run.reported, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(fixture.OutputBytes(), test::kTestStub + MarkerBytes());
}

TEST(BuildImage, AStaleImageIsReplaced) {
  BuildFixture fixture;
  fixture.temp.Write("tool/BUILD_.exe", std::string(100000, 'S'));
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  ASSERT_FALSE(fixture.Build().failure);
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.exe")) << "found ignoring case and deleted";
  EXPECT_EQ(fixture.OutputBytes().substr(0, test::kTestStub.size()), test::kTestStub);
  EXPECT_LT(fixture.OutputBytes().size(), 100u);
}

TEST(BuildImage, AMissingStubIsFileNotFoundAndNoStubIsCreated) {
  BuildFixture fixture;
  fs::remove(fixture.temp.path() / "tool" / "Zelta.dat");
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kFileNotFound);
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "zelta.dat"));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "Zelta.dat"));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

TEST(BuildImage, AnOutputFolderThatDoesNotExistIsPathNotFound) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  BuildData data = HandOffBuildData(fixture.toolFolder());
  data.outputPath = fixture.temp.slashed() + "missing/BUILD_.EXE";
  const BuildEnvironment env{fixture.toolFolder(), fixture.currentFolder(), '.', {}};
  const auto failure = RunBuild(data, env, [](const NumberedError&) { return false; });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number(), kPathNotFound);
}

TEST(BuildImage, AFolderInTheOutputsPlaceIsAnAccessError) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  fs::create_directory(fixture.temp.path() / "tool" / "BUILD_.EXE");
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kPathFileAccessError);
  EXPECT_TRUE(fs::is_directory(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

}  // namespace
}  // namespace zelta
