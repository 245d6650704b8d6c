// The Editor in a toolchain folder it may not write to, as installed by the system: it starts
// without an error box, keeps its scratch documents in the user's data folder, leaves the file
// types to the package, and builds through the Builder's command line, writing nothing into the
// toolchain folder. The Builder here is a script that keeps to the command-line contract and notes
// its arguments, so the test sees exactly what the Editor asks of it.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <set>

#include "editor_fixture.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::EditorFixture;
using test::WaitFor;

const std::string kProgram = "function main\r\n  halt\r\nendfunc";
// A program that passes the check but is longer than a program may be.
const std::string kTooLongProgram = "function main\r\n  msg \"" + std::string(33000, 'x') + "\"\r\n  halt\r\nendfunc";

// build.exe -o OUTPUT -- SOURCE: notes its arguments beside the source, then writes the stub of
// its folder to OUTPUT as an executable, or fails as the Builder does when the program is too long
// (a fault that the Editor's check before the build does not catch).
const std::string kCommandLineBuilder =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$@\" > \"$4.arguments\"\n"
    "if [ \"$(wc -c < \"$4\")\" -gt 32767 ]; then\n"
    "  echo \"$4: error: Ошибка 6: Переполнение: текст программы длиннее 32767 символов\" >&2\n"
    "  exit 6\n"
    "fi\n"
    "cp \"$(dirname \"$0\")/Zelta.dat\" \"$2\" && chmod +x \"$2\"\n";

std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

// A toolchain folder the Editor may not write to, with the real build.exe of the build tree.
class ReadOnlyInstallationWithTheRealBuilder : public ::testing::Test {
 protected:
  ReadOnlyInstallationWithTheRealBuilder() {
    fixture.toolchainWritable = false;
    toolchainBefore = FilesUnder(fixture.tool());
  }
  fs::path data() const { return fixture.temp.path() / "data"; }
  fs::path scratchFolder() const { return data() / "zelta"; }
  void RunToEnd(const char* command) {
    Teditor& editor = *fixture.editor;
    editor.action(command)->trigger();
    ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
    test::Settle();
  }

  EditorFixture fixture;
  std::set<std::string> toolchainBefore;
};

// The same folder with the script Builder in place of the real one.
class ReadOnlyInstallation : public ReadOnlyInstallationWithTheRealBuilder {
 protected:
  ReadOnlyInstallation() {
    const fs::path builder = fixture.temp.Write("tool/build.exe", kCommandLineBuilder);
    fs::permissions(builder, fs::perms::owner_all);
    toolchainBefore = FilesUnder(fixture.tool());
  }
};

TEST_F(ReadOnlyInstallation, StartsWithTheScratchDocumentInTheDataFolder) {
  Teditor& editor = fixture.Start();
  EXPECT_TRUE(fixture.log->errors.empty()) << fixture.log->errors.front().toStdString();
  EXPECT_EQ(editor.document().folder(), scratchFolder().string() + "/");
  EXPECT_EQ(editor.document().name(), "Untitled1.ztc");
  EXPECT_TRUE(fs::exists(scratchFolder() / "Untitled1.ztc"));
  EXPECT_EQ(FilesUnder(data()), (std::set<std::string>{"zelta", "zelta/.Untitled.lock", "zelta/Untitled1.ztc"}))
      << "the package's files register the file types; the Editor writes none of its own";
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST_F(ReadOnlyInstallation, NewDocumentsTakeTheNextScratchNameInTheDataFolder) {
  fixture.temp.Write("data/zelta/Untitled1.ztc", "function main\r\n  msg \"mine\"\r\nendfunc");
  Teditor& editor = fixture.Start();
  EXPECT_EQ(editor.document().name(), "Untitled2.ztc");
  EXPECT_EQ(test::ReadBytes(scratchFolder() / "Untitled1.ztc"), "function main\r\n  msg \"mine\"\r\nendfunc");
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST_F(ReadOnlyInstallation, CompileAndRunGoesThroughTheBuildersCommandLine) {
  const fs::path source = fixture.temp.Write("work/prog.ztc", kProgram);
  fixture.Start(source.string());
  RunToEnd("compileAndRun");
  EXPECT_TRUE(fixture.log->errors.empty()) << fixture.log->errors.front().toStdString();
  const fs::path program = fixture.temp.path() / "work/prog.exe";
  EXPECT_EQ(test::ReadBytes(source.string() + ".arguments"), "-o\n" + program.string() + "\n--\n" + source.string() + "\n");
  EXPECT_EQ(test::ReadBytes(program.string() + ".ran"), "ran\n");
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST_F(ReadOnlyInstallation, ScratchDocumentCompilesInTheDataFolder) {
  fixture.Start();
  RunToEnd("compileWithoutRun");
  EXPECT_TRUE(fixture.log->errors.empty()) << fixture.log->errors.front().toStdString();
  EXPECT_TRUE(fs::exists(scratchFolder() / "Untitled1.exe"));
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST_F(ReadOnlyInstallation, FailedBuildShowsTheBuildersFailureAndRunsNothing) {
  fixture.Start(fixture.temp.Write("work/prog.ztc", kTooLongProgram).string());
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  const QString error = fixture.log->errors.front();
  EXPECT_TRUE(error.contains(QString::fromUtf8("Ошибка 6"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8("длиннее 32767 символов"))) << error.toStdString();
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "work/prog.exe"));
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

// The same with the real build.exe of the build tree: its command-line form builds the program
// beside the source and writes nothing into the toolchain folder.

TEST_F(ReadOnlyInstallationWithTheRealBuilder, CompileAndRunBuildsBesideTheSource) {
  const fs::path source = fixture.temp.Write("work/prog.ztc", kProgram);
  fixture.Start(source.string());
  RunToEnd("compileAndRun");
  EXPECT_TRUE(fixture.log->errors.empty()) << fixture.log->errors.front().toStdString();
  EXPECT_TRUE(test::ReadBytes(fixture.temp.path() / "work/prog.exe").starts_with(test::kScriptStub));
  EXPECT_EQ(test::ReadBytes(fixture.temp.path() / "work/prog.exe.ran"), "ran\n");
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST_F(ReadOnlyInstallationWithTheRealBuilder, FailedBuildNamesTheSourceAndItsFault) {
  const fs::path source = fixture.temp.Write("work/prog.ztc", kTooLongProgram);
  fixture.Start(source.string());
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  const QString error = fixture.log->errors.front();
  EXPECT_TRUE(error.contains(QString::fromUtf8("Ошибка 6"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromStdString(source.string() + ": error: "))) << error.toStdString();
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "work/prog.exe"));
  EXPECT_EQ(FilesUnder(fixture.tool()), toolchainBefore);
}

TEST(WritableToolchain, RegistersFileTypesAndKeepsScratchBesideThePrograms) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  EXPECT_EQ(editor.document().folder(), fixture.tool().string() + "/");
  EXPECT_TRUE(fs::exists(fixture.tool() / "Untitled1.ztc"));
  EXPECT_TRUE(fs::exists(fixture.temp.path() / "data/applications/zelta-editor.desktop"));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "data/zelta"));
}

}  // namespace
}  // namespace zelta
