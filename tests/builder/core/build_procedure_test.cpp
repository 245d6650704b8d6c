/*
 * Tests of the build procedure. Each test writes a project source, libraries and stubs through
 * BuildFixture, runs a whole build or only the link, and checks the failure, the error numbers
 * reported on the way, the linked text and the files left beside the tool. The cases cover where
 * libraries are looked for and which ones are refused, the size limits, the encodings and line
 * ends, the layout of the program image, and what a failed or interrupted write leaves behind.
 */
#include "builder/core/build_procedure.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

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
  // The current folder is saved before it changes, so the destructor restores it even when a
  // failed ASSERT ends the test body early.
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
  // Covers a directive with leading blanks and in lower case, a name found only in the current
  // folder, a backslash path into a subfolder, the same library twice and a bare #INCLUDE.
  fixture.WriteSource(Lines({"   #include dialogs.zti", "#INCLUDE mine.zti", "#include sub\\deep.zti",
                             "#include dialogs.zti", "#INCLUDE", "FUNCTION MAIN", "FromLib", "ENDFUNC"}));
  // For the rest of the test the process runs in the fixture's current folder, and the previous
  // one comes back when the test ends.
  InFolder cwd(fixture.currentFolder());
  const auto run = fixture.Link();
  EXPECT_FALSE(run.failure);
  // LIB's Dialogs.zti wins over cwd/dialogs.zti despite the case, since FromCwd never appears. The
  // blanks before FUNCTION are dropped, and the #INCLUDE inside deep.zti and the bare one stay as
  // text. The second copy of dialogs gives FromLib code 4, which MAIN's call takes.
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
  // The file named is the last place searched: the current folder followed directly by the name
  // and its blank. The cause lists LIB first, then the current folder.
  EXPECT_EQ(run.failure->file(), fixture.currentFolder() + " lib.zti");
  EXPECT_EQ(run.failure->cause(), test::Cp("библиотека « lib.zti» не найдена; искали: ") + fixture.toolFolder() +
                                      "LIB/ lib.zti, " + fixture.currentFolder() + " lib.zti");
  // The same failure is reported at each of three tries before the build ends.
  EXPECT_EQ(run.reported, (std::vector<int>{53, 53, 53})) << "a library can be put in place while the report is shown";
  // A failed link writes no image.
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

TEST(BuildLibraries, ALibraryThatAppearsBeforeTheRetrySucceeds) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"#INCLUDE late.zti", "FUNCTION MAIN", "Late", "ENDFUNC"}));
  BuildData data = HandOffBuildData(fixture.toolFolder());
  const BuildEnvironment env{fixture.toolFolder(), fixture.currentFolder(), '.', {}};
  int reports = 0;
  // The callback stands in for the user. It puts the library in place, then returns true while
  // fewer than three reports were made, asking for the step again.
  StepRunner steps([&](const NumberedError&) {
    fixture.WriteLibrary("late.zti", "FUNCTION Late\r\nENDFUNC");
    return ++reports < 3;
  });
  LinkProgram(data, env, steps);
  // One report only: the retry after it finds late.zti and the link goes on.
  EXPECT_EQ(reports, 1);
  // Late, defined first, takes code 1; MAIN, second, takes code 2 and calls $<1>.
  EXPECT_EQ(test::ReadableCodes(data.text), Lines({"FUNCTION $<1> {}", "ENDFUNC", "FUNCTION $<2> {}", "$<1>", "ENDFUNC"}));
}

TEST(BuildLibraries, FilesThatCannotBeReadAsSourceEndTheBuildWithoutHangingOrExhaustingMemory) {
  struct Case {
    const char* what;
    std::string include;
    int number;
    std::vector<int> reported;
    std::string cause;  // after the library's name; <tool> stands for the toolchain folder
  };
  // Access errors are reported at each of three tries, while overflow and a missing character are
  // reported once. The device case climbs with ".." past the root, where ".." stays at the root,
  // to reach /dev/zero, whose reading never ends by itself.
  const Case cases[] = {
      {"a pipe", "pipe.zti", kPathFileAccessError, {75, 75, 75}, ": не обычный файл (папка, устройство или канал)"},
      {"a device", "../../../../../../../../../../../../dev/zero", kPathFileAccessError, {75, 75, 75},
       ": не обычный файл (папка, устройство или канал)"},
      {"a folder", "folder.zti", kPathFileAccessError, {75, 75, 75}, ": не обычный файл (папка, устройство или канал)"},
      {"a file longer than a build may read", "huge.zti", kOverflow, {6}, ": файл длиннее 4194304 байт"},
      {"a UTF-8 library with a character that code page 1251 lacks", "cafe.zti", kInvalidArgument, {5},
       ": <tool>LIB/cafe.zti:2: символ U+00E9 отсутствует в кодовой странице 1251"},
  };
  // Every case gets a fresh fixture with all the odd files in place, so only the include line
  // differs between them.
  for (const Case& c : cases) {
    BuildFixture fixture;
    fixture.WriteLibrary("cafe.zti", "FUNCTION Cafe\nMSG \"café\"\n");
    // The current folder is the last place looked at, and read without a test of what is there.
    ASSERT_EQ(mkfifo((fixture.temp.path() / "cwd" / "pipe.zti").c_str(), 0600), 0);
    fs::create_directory(fixture.temp.path() / "cwd" / "folder.zti");
    // resize_file fills the empty file with zero bytes up to one byte over kMaxSourceBytes.
    fs::resize_file(fixture.temp.Write("tool/LIB/huge.zti", ""), kMaxSourceBytes + 1);
    fixture.WriteSource(Lines({"#INCLUDE " + c.include, "FUNCTION MAIN", "ENDFUNC"}));
    const auto run = fixture.Build();
    ASSERT_TRUE(run.failure) << c.what;
    EXPECT_EQ(run.failure->number(), c.number) << c.what;
    EXPECT_EQ(run.reported, c.reported) << c.what;
    std::string cause = "библиотека «" + c.include + "»" + c.cause;
    // "<tool>" is 6 characters, replaced by the toolchain folder, which ends in a separator, as
    // the "LIB/" after it in the causes shows.
    if (const size_t tool = cause.find("<tool>"); tool != std::string::npos) cause.replace(tool, 6, fixture.toolFolder());
    EXPECT_EQ(run.failure->cause(), test::Cp(cause)) << c.what;
    // After each failure only the hand-off source and the stub are left in the tool folder: no
    // image and no temporary file.
    EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "Zelta.dat"})) << c.what;
  }
}

TEST(BuildLibraries, TheProjectFileAndItsLibrariesTogetherHaveALimit) {
  BuildFixture fixture;
  // Each half.zti is half the limit, so two copies fill it exactly and the project's own bytes
  // take the total past it.
  fs::resize_file(fixture.temp.Write("tool/LIB/half.zti", ""), kMaxSourceBytes / 2);
  fixture.WriteSource(Lines({"#INCLUDE half.zti", "#INCLUDE half.zti", "FUNCTION MAIN", "ENDFUNC"}));
  const auto run = fixture.Link();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kOverflow);
  EXPECT_EQ(run.failure->cause(),
            test::Cp("библиотека «half.zti»: файл проекта и его библиотеки вместе длиннее 4194304 байт"));
  // The overflow is reported once, without a retry.
  EXPECT_EQ(run.reported, (std::vector<int>{6}));
}

TEST(BuildLibraries, SourcesAndLibrariesLinkAlikeInEveryEncodingAndLineEnd) {
  // One project and one library, each written in four ways.
  const auto forms = [](std::initializer_list<std::string_view> utf8Lines) {
    std::string crLf, lf;
    for (const std::string_view line : utf8Lines) {
      crLf += std::string(line) + "\r\n";
      lf += std::string(line) + "\n";
    }
    // The forms are the CR LF text passed through test::Cp, that text as written, the LF text
    // behind a UTF-8 byte order mark, and the plain LF text.
    return std::vector<std::string>{test::Cp(crLf), crLf, "\xEF\xBB\xBF" + lf, lf};
  };
  const auto projects = forms({"#INCLUDE Приветы.zti", "FUNCTION MAIN", "  Поздороваться \"Мир\"", "ENDFUNC"});
  const auto libraries = forms({"' Библиотека приветствий", "FUNCTION Поздороваться {кому}",
                                "  MSG \"Привет, \" & кому", "ENDFUNC"});
  // The first image built is the reference, and all 16 pairs of project and library must give the
  // same bytes.
  std::optional<std::string> reference;
  for (const std::string& project : projects) {
    for (const std::string& library : libraries) {
      BuildFixture fixture;
      fixture.WriteSource(project);
      fixture.temp.Write("tool/LIB/Приветы.zti", library);
      const auto run = fixture.Build();
      ASSERT_FALSE(run.failure) << project << library;
      if (!reference) reference = fixture.OutputBytes();
      EXPECT_EQ(fixture.OutputBytes(), *reference) << project << library;
    }
  }
  // The library's function, defined first, takes code 1 and MAIN code 2. The linked text has CR LF
  // line ends, and the comment line and leading blanks are dropped.
  EXPECT_EQ(UnscrambleText(ReadProgramTail(*reference).scrambledText),
            test::Cp("FUNCTION $") + MakeFunctionCode(1) + test::Cp(" {кому}\r\nMSG \"Привет, \" & кому\r\nENDFUNC\r\n") +
                "FUNCTION $" + MakeFunctionCode(2) + " {}\r\n$" + MakeFunctionCode(1) + test::Cp(" \"Мир\"\r\nENDFUNC"));
}

TEST(BuildImage, IsTheStubFollowedByTheTail) {
  BuildFixture fixture;
  const std::string message = test::Cp("MSG \"Привет\"");
  fixture.WriteSource(Lines({"FUNCTION MAIN", message, "ENDFUNC"}));
  const auto run = fixture.Build();
  ASSERT_FALSE(run.failure);
  const std::string image = fixture.OutputBytes();
  const std::string text = "FUNCTION $" + MakeFunctionCode(1) + " {}\r\n" + message + "\r\nENDFUNC";
  // The image is the stub, then 5 marker bytes, 2 bytes of entry code and 4 length bytes, then the
  // text, which scrambling leaves the same size.
  ASSERT_EQ(image.size(), test::kTestStub.size() + 5 + 2 + 4 + text.size());
  EXPECT_EQ(image.substr(0, test::kTestStub.size()), test::kTestStub);
  const ProgramTail tail = ReadProgramTail(image);
  EXPECT_EQ(tail.entryCode, MakeFunctionCode(1));
  EXPECT_EQ(UnscrambleText(tail.scrambledText), text);
  struct stat info {};
  ASSERT_EQ(stat((fixture.temp.path() / "tool" / "BUILD_.EXE").c_str(), &info), 0);
  // All three execute bits are set.
  EXPECT_EQ(info.st_mode & 0111, 0111) << "the image is executable";
}

TEST(BuildImage, MainAsThe300thHeaderGivesEntryCodeBytes1And44) {
  std::string source;
  // The 299 functions F1..F299 come first, so MAIN is the 300th. 300 = 1 × 256 + 44, written high
  // byte first as 01 2C.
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
  // 11 bytes of tail fields come between the stub and the text.
  EXPECT_EQ(fixture.OutputBytes().size(), test::kTestStub.size() + 11 + 32767);

  // One character over the limit is refused.
  fixture.WriteSource(SourceOfLinkedLength(32768));
  const auto refused = fixture.Build();
  ASSERT_TRUE(refused.failure);
  EXPECT_EQ(refused.failure->number(), kOverflow);
  EXPECT_EQ(refused.failure->cause(), test::Cp("текст программы длиннее 32767 символов: 32768"));
  EXPECT_EQ(refused.reported, (std::vector<int>{6})) << "reported once";
  // The length is checked before the old image is deleted.
  EXPECT_EQ(fixture.OutputBytes().size(), test::kTestStub.size() + 11 + 32767) << "the old image is untouched";
}

TEST(BuildImage, WithoutMainItIsReportedOnceAndNoImageIsLeft) {
  BuildFixture fixture;
  fixture.temp.Write("tool/BUILD_.EXE", "old image");
  // An empty source has no MAIN.
  fixture.WriteSource("");
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kInvalidArgument);
  EXPECT_EQ(run.failure->file(), "");
  EXPECT_EQ(run.failure->cause(), test::Cp("в программе нет функции MAIN"));
  EXPECT_EQ(run.reported, (std::vector<int>{5}));
  EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "Zelta.dat"}))
      << "the old image was deleted when writing began, and no partial image or temporary file is left";
}

TEST(BuildImage, NoTemporaryFileIsLeftBesideTheImage) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  ASSERT_FALSE(fixture.Build().failure);
  // The names are listed in order; a good build adds only the image to the tool folder.
  EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "BUILD_.EXE", "Zelta.dat"}));
}

// Limits the size of the files that this process writes while it lives; a write past the limit
// fails as on a full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first. A write past RLIMIT_FSIZE would otherwise kill the process with that
  // signal; with the signal ignored, the write fails with EFBIG instead.
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    // The old limits are saved. Set lowers only the soft limit and keeps the hard one, so Lift and
    // the destructor can raise it back.
    getrlimit(RLIMIT_FSIZE, &previous_);
    Set(bytes);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }
  void Set(rlim_t bytes) const {
    const rlimit limit{bytes, previous_.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  // The saved soft limit comes back while the object lives; the destructor restores it again, with
  // the signal handler.
  void Lift() const { setrlimit(RLIMIT_FSIZE, &previous_); }

 private:
  rlimit previous_{};
  // The SIGXFSZ handling in place before the object, put back by the destructor.
  sighandler_t previousHandler_;
};

TEST(BuildImage, ADiskFullWhileWritingLeavesTheOldImageOrNoneNeverAPartialOne) {
  BuildFixture fixture;
  fixture.temp.Write("tool/BUILD_.EXE", "old image");
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  test::BuildRun run;
  {
    const FileSizeLimit full(test::kTestStub.size() + 2);  // the stub fits, the marker does not
    // The limit holds only inside this block, so the fixture's later reads and writes are not
    // hampered.
    run = fixture.Build();
  }
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kDiskFull);
  // The failure names the image's path in the tool folder.
  EXPECT_EQ(run.failure->file(), fixture.toolFolder() + "BUILD_.EXE");
  // Each of three tries is reported before the build gives up.
  EXPECT_EQ(run.reported, (std::vector<int>{61, 61, 61}));
  // Neither the old image nor a partial one is left.
  EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "Zelta.dat"}));
}

TEST(BuildImage, AWriteThatFailedOnAFullDiskGoesOnWhenSpaceIsFreed) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"FUNCTION MAIN", "MSG 1", "ENDFUNC"}));
  ASSERT_FALSE(fixture.Build().failure);
  // A first build without a limit gives the bytes that the interrupted build must end with.
  const std::string whole = fixture.OutputBytes();
  std::vector<int> reported;
  std::optional<NumberedError> failure;
  {
    const FileSizeLimit full(whole.size() - 3);  // fails in the scrambled text
    BuildData data = HandOffBuildData(fixture.toolFolder());
    const BuildEnvironment env{fixture.toolFolder(), fixture.currentFolder(), '.', {}};
    // The callback lifts the limit and returns true, so the failed write is tried again with room.
    // One report and an image equal to `whole` show that it finishes correctly.
    failure = RunBuild(data, env, [&](const NumberedError& error) {
      reported.push_back(error.number());
      full.Lift();  // the user frees space, then closes the report
      return true;
    });
  }
  EXPECT_FALSE(failure);
  EXPECT_EQ(reported, (std::vector<int>{61}));
  EXPECT_EQ(fixture.OutputBytes(), whole);
  EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "BUILD_.EXE", "Zelta.dat"}));
}

TEST(BuildImage, AStubAfterWhichTheTailCouldNotBeFoundIsRefused) {
  struct Case {
    std::string stub;
    const char* cause;  // nullptr: accepted
  };
  // Accepted are stubs with runs of up to four 0x7C bytes, an empty stub and one ending in 'x'.
  // Five 0x7C in a row, or a final 0x7C, are refused.
  const Case cases[] = {
      {"\x7F" "ELF | || ||| |||| end", nullptr},
      {"", nullptr},
      {"|x", nullptr},
      {"\x7F" "ELF ||||| end", "файл содержит метку программы (пять байт 0x7C): программа не найдёт свой текст"},
      {"|||||||", "файл содержит метку программы (пять байт 0x7C): программа не найдёт свой текст"},
      {"\x7F" "ELF end|", "файл оканчивается байтом 0x7C: программа не найдёт свой текст"},
      {"\x7F" "ELF end||||", "файл оканчивается байтом 0x7C: программа не найдёт свой текст"},
  };
  for (const Case& c : cases) {
    BuildFixture fixture;
    fixture.temp.Write("tool/Zelta.dat", c.stub);
    fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
    const auto run = fixture.Build();
    if (!c.cause) {
      ASSERT_FALSE(run.failure) << c.stub;
      EXPECT_EQ(ReadProgramTail(fixture.OutputBytes()).entryCode, MakeFunctionCode(1)) << c.stub;
      continue;
    }
    ASSERT_TRUE(run.failure) << c.stub;
    EXPECT_EQ(run.failure->number(), kInvalidArgument) << c.stub;
    EXPECT_EQ(run.failure->file(), fixture.toolFolder() + "Zelta.dat");
    EXPECT_EQ(run.failure->cause(), test::Cp(c.cause)) << c.stub;
    EXPECT_EQ(run.reported, (std::vector<int>{5})) << c.stub;
    EXPECT_EQ(fixture.ToolFiles(), (std::vector<std::string>{"BUILD_", "Zelta.dat"})) << c.stub;
    // What the image would have been: its tail is not found where it was written.
    const std::string image = c.stub + MarkerBytes() + MakeFunctionCode(1) + LengthBytes(1) + "x";
    // The hand-made image is checked for each refused stub, so each refusal matches an image whose
    // tail would really be misread.
    EXPECT_NE(ReadProgramTail(image).entryCode, MakeFunctionCode(1)) << c.stub;
  }
}

TEST(BuildImage, AStaleImageIsReplaced) {
  BuildFixture fixture;
  // A stale image whose name differs from BUILD_.EXE only in case.
  fixture.temp.Write("tool/BUILD_.exe", std::string(100000, 'S'));
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  ASSERT_FALSE(fixture.Build().failure);
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.exe")) << "found ignoring case and deleted";
  EXPECT_EQ(fixture.OutputBytes().substr(0, test::kTestStub.size()), test::kTestStub);
  // The new image is small, so none of the 100000-byte file is left at its end.
  EXPECT_LT(fixture.OutputBytes().size(), 100u);
}

TEST(BuildImage, AMissingStubIsFileNotFoundAndNoStubIsCreated) {
  BuildFixture fixture;
  fs::remove(fixture.temp.path() / "tool" / "Zelta.dat");
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  const auto run = fixture.Build();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kFileNotFound);
  // Neither spelling of the stub's name exists afterwards.
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "zelta.dat"));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "Zelta.dat"));
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

TEST(BuildImage, AnOutputFolderThatDoesNotExistIsPathNotFound) {
  BuildFixture fixture;
  fixture.WriteSource(Lines({"FUNCTION MAIN", "ENDFUNC"}));
  BuildData data = HandOffBuildData(fixture.toolFolder());
  // The output is placed in a folder that does not exist.
  data.outputPath = fixture.temp.slashed() + "missing/BUILD_.EXE";
  const BuildEnvironment env{fixture.toolFolder(), fixture.currentFolder(), '.', {}};
  // The callback returns false, so there is no retry and RunBuild returns the first failure.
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
  // The folder in the image's place is left where it is.
  EXPECT_TRUE(fs::is_directory(fixture.temp.path() / "tool" / "BUILD_.EXE"));
}

}  // namespace
}  // namespace zelta
