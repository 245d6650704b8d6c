// build.exe as its starters run it: a copy in a toolchain folder of its own, any current folder,
// answers to its reports scripted on standard input.
#include <gtest/gtest.h>

#include <filesystem>

#include "image/function_code.h"
#include "image/program_tail.h"
#include "image/scramble.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

const std::string kStub = "\x7F" "ELF test stub";

class BuilderProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.Write("tool/Zelta.dat", kStub);
    temp.Write("elsewhere/BUILD_", "FUNCTION MAIN\r\nENDFUNC");
  }

  fs::path tool() const { return toolchain.folder(); }
  fs::path output() const { return toolchain.output(); }

  test::ProcessResult Build(const std::string& answers = "") const {
    return toolchain.RunBuilder(answers, {{"LC_ALL", "C.UTF-8"}}, (temp.path() / "elsewhere").string());
  }

  test::TempFolder temp;
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "LIB"}};
};

TEST_F(BuilderProcess, WithoutHandOffFileItEndsAtOnceWritingNothing) {
  const auto result = Build();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(output()));
  EXPECT_FALSE(fs::exists(temp.path() / "elsewhere" / "BUILD_.EXE"));
}

TEST_F(BuilderProcess, AFolderNamedBuildCountsAsMissing) {
  fs::create_directory(tool() / "BUILD_");
  EXPECT_EQ(Build().exitStatus, 0);
  EXPECT_FALSE(fs::exists(output()));
}

TEST_F(BuilderProcess, BuildsTheHandOffFileOfItsOwnFolderFromAnyCurrentFolder) {
  temp.Write("tool/BUILD_", "#include dialogs.zti\r\nFUNCTION Main\r\n  DlgInfo \"hi\"\r\nENDFUNC\r\n");
  const auto first = Build();
  EXPECT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_EQ(first.out, "");
  const std::string image = test::ReadBytes(output());
  const ProgramTail tail = ReadProgramTail(image);
  const std::string text = UnscrambleText(tail.scrambledText);
  EXPECT_EQ(image.size(), kStub.size() + 5 + 2 + 4 + text.size());
  EXPECT_EQ(image.substr(0, kStub.size()), kStub);
  // GCC 12 at -O3 takes this one-character copy for an overlapping one (a false -Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  EXPECT_NE(text.find("$" + MakeFunctionCode(2) + " \"hi\"\r\nENDFUNC"), std::string::npos) << "DlgInfo is #2";
#pragma GCC diagnostic pop
  EXPECT_EQ(tail.entryCode, MakeFunctionCode(3));
  EXPECT_TRUE(fs::exists(tool() / "BUILD_")) << "the hand-off file stays";

  const auto again = Build();
  EXPECT_EQ(again.exitStatus, 0);
  EXPECT_EQ(test::ReadBytes(output()), image) << "the same source builds the same image";
}

TEST_F(BuilderProcess, AnEmptySourceEndsWithInvalidArgumentAfterItsReports) {
  temp.Write("tool/BUILD_", "");
  struct Case { std::string answers; int reports; };
  const Case cases[] = {{"", 1}, {"\n", 2}, {"\n\n\n\n", 3}};
  for (const auto& c : cases) {
    const auto result = Build(c.answers);
    EXPECT_EQ(result.exitStatus, 5);
    size_t reports = 0;
    for (size_t at = 0; (at = result.out.find("=== Ошибка 5 ===\n", at)) != std::string::npos; ++at) ++reports;
    EXPECT_EQ(reports, static_cast<size_t>(c.reports)) << result.out;
    EXPECT_NE(result.out.find("Недопустимый вызов процедуры или аргумент\n[1*] OK\n> "), std::string::npos);
    EXPECT_EQ(result.err, "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент (" +
                              output().string() + ")\n");
    EXPECT_EQ(test::ReadBytes(output()), kStub + MarkerBytes());
  }
}

TEST_F(BuilderProcess, AMissingStubIsFileNotFound) {
  fs::remove(tool() / "Zelta.dat");
  temp.Write("tool/BUILD_", "FUNCTION MAIN\r\nENDFUNC");
  const auto result = Build();
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_NE(result.err.find("Ошибка 53: Файл не найден"), std::string::npos);
  EXPECT_FALSE(fs::exists(tool() / "Zelta.dat"));
  EXPECT_FALSE(fs::exists(tool() / "zelta.dat"));
}

TEST_F(BuilderProcess, AMissingLibraryIsFileNotFoundAndTheOldImageStays) {
  temp.Write("tool/BUILD_.EXE", "old image");
  temp.Write("tool/BUILD_", "#INCLUDE nothere.zti\r\nFUNCTION MAIN\r\nENDFUNC");
  const auto result = Build();
  EXPECT_EQ(result.exitStatus, 53);
  EXPECT_NE(result.err.find((temp.path() / "elsewhere" / "nothere.zti").string()), std::string::npos) << result.err;
  EXPECT_EQ(test::ReadBytes(output()), "old image");
}

}  // namespace
}  // namespace zelta
