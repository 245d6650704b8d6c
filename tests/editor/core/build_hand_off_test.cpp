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

// The toolchain folder has the real build.exe but a shell-script stub as Zelta.dat, so a built
// program starts with the stub and can be run to show that it ran.
class HandOff : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CopyFromToolchain(temp.path() / "tool", {"build.exe"});
    temp.Write("tool/Zelta.dat", kScriptStub);
  }

  std::string tool() const { return temp.slashed() + "tool/"; }

  // Runs the Builder the hand-off files name; a negative exit status counts as not ending
  // normally, and standard error is passed on for the failure text.
  BuilderEnd RunBuilder() const {
    test::ProcessRun run;
    run.program = files.Builder();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    const test::ProcessResult result = test::RunProcess(run);
    return {true, result.exitStatus >= 0, result.exitStatus, result.err};
  }

  test::TempFolder temp;
  // Declared after temp, so temp is made first and tool() can use its path here.
  HandOffFiles files{tool()};
};

TEST_F(HandOff, SuccessfulBuildLeavesAnExecutableProgramBesideTheSource) {
  const std::string source = temp.Write("work/prog.ztc", "function main\r\n  halt\r\nendfunc").string();
  // An earlier program stands beside the source and must be replaced.
  temp.Write("work/prog.exe", "an earlier program");
  ASSERT_TRUE(PrepareHandOff(files, source).ok());
  // A source already in code page 1251 with CR LF is handed off byte for byte.
  EXPECT_EQ(test::ReadBytes(files.HandOffFile()), test::ReadBytes(source));

  const Result<std::string> result = FetchProgram(files, source, RunBuilder());
  ASSERT_TRUE(result.ok()) << result.failure().text;
  ASSERT_EQ(result.value(), temp.slashed() + "work/prog.exe");
  const std::string program = test::ReadBytes(result.value());
  EXPECT_TRUE(program.starts_with(kScriptStub)) << "the earlier program is replaced by the build";
  // The program is a copy of the Builder's BUILD_.EXE, which still exists until the hand-off files
  // are removed.
  EXPECT_EQ(program, test::ReadBytes(temp.path() / "tool/BUILD_.EXE"));
  struct stat info {};
  ASSERT_EQ(stat(result.value().c_str(), &info), 0);
  // All three execute bits must be set so the program can be run directly.
  EXPECT_EQ(info.st_mode & 0111, 0111u);

  RemoveHandOffFiles(files);
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_"));
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_.EXE"));

  test::ProcessRun run;
  run.program = result.value();
  EXPECT_EQ(test::RunProcess(run).exitStatus, 0);
  // The stub writes its note beside the program, by the name it was started with.
  EXPECT_EQ(test::ReadBytes(result.value() + ".ran"), "ran\n");
}

TEST_F(HandOff, FailedBuildIsReportedAndNoImageIsTaken) {
  // A source without a function MAIN makes the Builder fail.
  const std::string source = temp.Write("work/prog.ztc", "function other\r\nendfunc").string();
  ASSERT_TRUE(PrepareHandOff(files, source).ok());
  const BuilderEnd end = RunBuilder();
  ASSERT_EQ(end.exitStatus, 5) << end.standardError;
  ASSERT_FALSE(fs::exists(temp.path() / "tool/BUILD_.EXE")) << "the Builder leaves no partial image";

  const Result<std::string> result = FetchProgram(files, source, end);
  ASSERT_FALSE(result.ok());
  EXPECT_FALSE(fs::exists(temp.path() / "work/prog.exe"));
  // The failure text is in code page 1251; it opens with the general line and then repeats the
  // Builder's own error line once.
  EXPECT_EQ(Cp1251ToUtf8(result.failure().text),
            "Сборка не удалась.\n"
            "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN")
      << "the Builder's own line is shown, once";
}

TEST_F(HandOff, BuilderWithoutAFailureLineIsReportedByItsNumber) {
  const std::string source = temp.Write("work/prog.ztc", "x").string();
  // Without a build.exe line on standard error, the text comes from the exit status alone: 61
  // gives the disk-full message.
  const Result<std::string> result = FetchProgram(files, source, BuilderEnd{true, true, 61, "something else\n"});
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(Cp1251ToUtf8(result.failure().text), "Сборка не удалась.\nОшибка 61: Диск заполнен");
}

// Every form of a source that the Editor keeps reaches the Builder as code page 1251 with CR LF,
// and builds the same program.
TEST_F(HandOff, SourcesInEveryEncodingAndLineBreakHandOffAsCp1251WithCrLf) {
  // The reference bytes every form must become.
  const std::string cp1251 = Utf8ToCp1251("function main\r\n  msg \"привет\"\r\n  halt\r\nendfunc");
  struct Case {
    const char* form;
    std::string bytes;
  };
  const Case cases[] = {
      {"code page 1251, CR LF", cp1251},
      {"code page 1251, LF", Utf8ToCp1251("function main\n  msg \"привет\"\n  halt\nendfunc")},
      {"code page 1251, CR", Utf8ToCp1251("function main\r  msg \"привет\"\r  halt\rendfunc")},
      {"UTF-8, LF", "function main\n  msg \"привет\"\n  halt\nendfunc"},
      {"UTF-8 with a byte-order mark, CR LF", "\xEF\xBB\xBF" "function main\r\n  msg \"привет\"\r\n  halt\r\nendfunc"},
  };
  std::string firstImage;
  for (const Case& c : cases) {
    const std::string source = temp.Write("work/prog.ztc", c.bytes).string();
    ASSERT_TRUE(PrepareHandOff(files, source).ok()) << c.form;
    // Whatever the encoding or line break, and with any byte-order mark dropped, the handed-off
    // file must equal the reference.
    EXPECT_EQ(test::ReadBytes(files.HandOffFile()), cp1251) << c.form;
    const BuilderEnd end = RunBuilder();
    ASSERT_EQ(end.exitStatus, 0) << c.form << ": " << end.standardError;
    const Result<std::string> program = FetchProgram(files, source, end);
    ASSERT_TRUE(program.ok()) << c.form;
    const std::string image = test::ReadBytes(program.value());
    // The first image becomes the one every later form must match.
    if (firstImage.empty()) firstImage = image;
    EXPECT_EQ(image, firstImage) << c.form;
    // Removing the hand-off files between forms lets each build start clean.
    RemoveHandOffFiles(files);
  }
}

TEST_F(HandOff, Utf8SourceWithACharacterOutsideTheCodePageNamesItsLine) {
  const std::string source = temp.Write("work/prog.ztc", "function main\n  msg \"ok\"\n  msg \"é日\"\nendfunc").string();
  const Result<> prepared = PrepareHandOff(files, source);
  ASSERT_FALSE(prepared.ok());
  // Only the first character missing from the code page is named, with the source path and its
  // line number.
  EXPECT_EQ(Cp1251ToUtf8(prepared.failure().text),
            "Ошибка 5: Недопустимый вызов процедуры или аргумент\n" + source +
                ":3: символ U+00E9 отсутствует в кодовой странице 1251");
  // A failed conversion writes no hand-off file.
  EXPECT_FALSE(fs::exists(files.HandOffFile())) << "nothing is handed to the Builder";
}

TEST_F(HandOff, FolderOutsideTheCodePageHoldsTheSourceAndTheProgram) {
  // Folder names outside the code page must not stop the hand-off or the placing of the program.
  const std::string source = temp.Write("café/日本/prog.ztc", "function main\r\n  halt\r\nendfunc").string();
  ASSERT_TRUE(PrepareHandOff(files, source).ok());
  const Result<std::string> program = FetchProgram(files, source, RunBuilder());
  ASSERT_TRUE(program.ok()) << program.failure().text;
  // The program goes beside the source under the same folder names.
  EXPECT_EQ(program.value(), temp.slashed() + "café/日本/prog.exe");
  EXPECT_TRUE(fs::is_regular_file(program.value()));
}

TEST_F(HandOff, StaleOutputOfAnEarlierBuildIsRemovedBeforeTheBuilderStarts) {
  temp.Write("tool/BUILD_.EXE", "stale image");
  const std::string source = temp.Write("work/prog.ztc", "function main\r\nendfunc").string();
  ASSERT_TRUE(PrepareHandOff(files, source).ok());
  // Preparing removes an earlier BUILD_.EXE, so it cannot be taken for the new build's output.
  EXPECT_FALSE(fs::exists(temp.path() / "tool/BUILD_.EXE"));
  // A Builder that ended well but wrote nothing: no program is made.
  const Result<std::string> result = FetchProgram(files, source, BuilderEnd{});
  ASSERT_FALSE(result.ok());
  // Error 53 names the missing BUILD_.EXE as the file.
  EXPECT_NE(Cp1251ToUtf8(result.failure().text).find("Ошибка 53"), std::string::npos);
  EXPECT_EQ(result.failure().file, tool() + "BUILD_.EXE");
}

TEST_F(HandOff, BuilderThatDidNotStartOrCrashedIsAFailure) {
  const std::string source = temp.Write("work/prog.ztc", "x").string();
  // An image is present, yet a Builder that did not start or did not end normally must still be a
  // failure.
  temp.Write("tool/BUILD_.EXE", "complete-looking image");
  struct Case {
    BuilderEnd end;
    const char* text;
  };
  const std::string builder = tool() + "build.exe";
  for (const Case& c : {Case{{false, false, 0, ""}, "Ошибка 53: Файл не найден\n"},
                        Case{{true, false, 0, ""}, "Сборщик завершился аварийно."}}) {
    const Result<std::string> result = FetchProgram(files, source, c.end);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_TRUE(Cp1251ToUtf8(result.failure().text).starts_with(std::string("Сборка не удалась.\n") + c.text))
        << Cp1251ToUtf8(result.failure().text);
    // Both failures name build.exe in the tool folder as their file.
    EXPECT_EQ(result.failure().file, builder);
  }
  // When the Builder did not start, the text ends with the Builder's path.
  EXPECT_TRUE(Cp1251ToUtf8(FetchProgram(files, source, {false, false, 0, ""}).failure().text).ends_with(builder));
}

TEST_F(HandOff, MissingSourceIsReportedBeforeAnythingStarts) {
  const std::string missing = temp.slashed() + "work/none.ztc";
  const Result<> prepared = PrepareHandOff(files, missing);
  ASSERT_FALSE(prepared.ok());
  // The failure names the missing source and comes before any Builder is run.
  EXPECT_EQ(Cp1251ToUtf8(prepared.failure().text), "Ошибка 76: Путь не найден\n" + missing);
  EXPECT_EQ(prepared.failure().file, missing);
}

TEST(ProgramFilePath, CutsTheLastExtensionOfTheName) {
  struct Case {
    const char* source;
    const char* program;
  };
  // Only the final name loses its extension: a name without one just gains .exe, a dot in a folder
  // name is kept, and backslashes count as separators.
  for (const Case& c : {Case{"/w/prog.ztc", "/w/prog.exe"}, Case{"/w/prog", "/w/prog.exe"},
                        Case{"/w/a.b.ztc", "/w/a.b.exe"}, Case{"/w.d/prog", "/w.d/prog.exe"},
                        Case{"D:\\work\\prog.ztc", "D:\\work\\prog.exe"}}) {
    EXPECT_EQ(ProgramFilePath(c.source), c.program) << c.source;
  }
}

}  // namespace
}  // namespace zelta
