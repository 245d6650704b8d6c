// build.exe as its starters run it: a copy in a toolchain folder of its own, any current folder,
// answers to its reports scripted on standard input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "image/function_code.h"
#include "image/program_tail.h"
#include "image/scramble.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Written as Zelta.dat: every built image must begin with these 14 bytes.
const std::string kStub = "\x7F" "ELF test stub";

// The names in a folder, sorted.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives count copies of a FUNCTION F header line, each ending in CR LF; 32768 of them are one more
// than the 32767 functions allowed.
std::string ManyHeaders(int count) {
  std::string source;
  for (int n = 0; n < count; ++n) source += "FUNCTION F\r\n";
  return source;
}

// Each test gets a toolchain folder whose Zelta.dat holds kStub, and a BUILD_ in a separate
// folder, elsewhere, used as the current folder; the Builder must ignore that BUILD_ and use only
// the hand-off file of its own folder.
class BuilderProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.Write("tool/Zelta.dat", kStub);
    temp.Write("elsewhere/BUILD_", "FUNCTION MAIN\r\nENDFUNC");
  }

  fs::path tool() const { return toolchain.folder(); }
  fs::path output() const { return toolchain.output(); }

  test::ProcessResult Build(const std::string& answers = "") const {
    // Feeds answers on standard input, sets LC_ALL to C.UTF-8 and runs in elsewhere, so relative
    // library names are looked up there, as the <cwd> paths in the failure reports show.
    return toolchain.RunBuilder(answers, {{"LC_ALL", "C.UTF-8"}}, (temp.path() / "elsewhere").string());
  }

  test::TempFolder temp;
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "LIB"}};
};

// A missing hand-off file is not a failure: exit status 0, no output, and no image in either
// folder.
TEST_F(BuilderProcess, WithoutHandOffFileItEndsAtOnceWritingNothing) {
  const auto result = Build();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(output()));
  EXPECT_FALSE(fs::exists(temp.path() / "elsewhere" / "BUILD_.EXE"));
}

TEST_F(BuilderProcess, AFolderNamedBuildCountsAsMissing) {
  // A folder named BUILD_ is treated like no hand-off file at all, again with status 0.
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
  // Image size is the stub plus 5, 2 and 4 tail bytes plus the scrambled text; for example a
  // 100-byte text gives 14 + 11 + 100 = 125 bytes.
  EXPECT_EQ(image.size(), kStub.size() + 5 + 2 + 4 + text.size());
  EXPECT_EQ(image.substr(0, kStub.size()), kStub);
  EXPECT_NE(text.find("$" + MakeFunctionCode(2) + " \"hi\"\r\nENDFUNC"), std::string::npos) << "DlgInfo is #2";
  EXPECT_EQ(tail.entryCode, MakeFunctionCode(3));
  EXPECT_TRUE(fs::exists(tool() / "BUILD_")) << "the hand-off file stays";

  // A second build must give a byte-identical image, so nothing in the output may vary between
  // runs.
  const auto again = Build();
  EXPECT_EQ(again.exitStatus, 0);
  EXPECT_EQ(test::ReadBytes(output()), image) << "the same source builds the same image";
}

TEST_F(BuilderProcess, AnEmptySourceIsReportedOnceAndLeavesNoImage) {
  temp.Write("tool/BUILD_.EXE", "old image");
  temp.Write("tool/BUILD_", "");
  // Whatever the answers, even none, the empty source is reported once with status 5, as
  // kInvalidArgument is not retried.
  for (const std::string answers : {"", "\n", "\n\n\n\n"}) {
    const auto result = Build(answers);
    EXPECT_EQ(result.exitStatus, 5);
    const std::string report =
        "=== Ошибка 5 ===\nНедопустимый вызов процедуры или аргумент\nВ программе нет функции MAIN\n[1*] OK\n> ";
    EXPECT_EQ(result.out.substr(0, report.size()), report);
    EXPECT_EQ(result.out.find("===", report.size()), std::string::npos) << "reported once, whatever the answers";
    EXPECT_EQ(result.err, "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN\n");
    EXPECT_EQ(FilesIn(tool()), (std::vector<std::string>{"BUILD_", "LIB", "Zelta.dat", "build.exe"}))
        << "the old image was deleted when writing began; no partial image or temporary file is left";
  }
}

TEST_F(BuilderProcess, FailuresNameTheirCauseOnStandardError) {
  struct Case {
    const char* what;
    std::string source;
    int status;
    std::string err;  // <tool> and <cwd> stand for the folders
  };
  // The device case climbs enough .. levels from the current folder to reach /dev/zero; the last
  // case uses 32768 headers, one past the limit.
  const Case cases[] = {
      {"a missing library, with every place looked at", "#INCLUDE nothere.zti\r\nFUNCTION MAIN\r\nENDFUNC", 53,
       "build.exe: Ошибка 53: Файл не найден (<cwd>nothere.zti): библиотека «nothere.zti» не найдена; искали: "
       "<tool>LIB/nothere.zti, <cwd>nothere.zti\n"},
      {"a library that is a pipe", "#INCLUDE pipe.zti\r\nFUNCTION MAIN\r\nENDFUNC", 75,
       "build.exe: Ошибка 75: Ошибка доступа к пути/файлу (<cwd>pipe.zti): библиотека «pipe.zti»: не обычный файл "
       "(папка, устройство или канал)\n"},
      {"a library that is a device", "#INCLUDE ../../../../../../../../../../../../dev/zero\r\n", 75,
       "build.exe: Ошибка 75: Ошибка доступа к пути/файлу (<cwd>../../../../../../../../../../../../dev/zero): "
       "библиотека «../../../../../../../../../../../../dev/zero»: не обычный файл (папка, устройство или канал)\n"},
      {"a UTF-8 source with a character that code page 1251 lacks", "FUNCTION MAIN\nMSG \"Привет, café\"\nENDFUNC\n", 5,
       "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент: <tool>BUILD_:2: символ U+00E9 отсутствует в "
       "кодовой странице 1251\n"},
      {"too many functions", ManyHeaders(32768), 6,
       "build.exe: Ошибка 6: Переполнение: больше 32767 функций\n"},
  };
  // A named pipe in the current folder gives #INCLUDE pipe.zti something to find that is not an
  // ordinary file.
  ASSERT_EQ(mkfifo((temp.path() / "elsewhere" / "pipe.zti").c_str(), 0600), 0);
  for (const Case& c : cases) {
    temp.Write("tool/BUILD_.EXE", "old image");
    temp.Write("tool/BUILD_", c.source);
    // Each failing status equals the number in its report: 53 for a file not found, 75 for path or
    // file access, 5 for an invalid argument and 6 for an overflow.
    const auto result = Build("\n\n\n");
    EXPECT_EQ(result.exitStatus, c.status) << c.what;
    std::string err = c.err;
    // Replaces every <tool> and <cwd> mark with that folder's path followed by a slash.
    for (const auto& [mark, folder] : {std::pair{"<tool>", tool()}, std::pair{"<cwd>", temp.path() / "elsewhere"}})
      for (size_t at; (at = err.find(mark)) != std::string::npos;) err.replace(at, std::strlen(mark), folder.string() + "/");
    EXPECT_EQ(result.err, err) << c.what;
    EXPECT_EQ(test::ReadBytes(output()), "old image") << c.what << ": a failure while linking leaves the old image";
  }
}

TEST_F(BuilderProcess, AStubThatHoldsTheMarkerIsRefused) {
  // Five | bytes in the stub form the program marker, so the stub is refused with status 5 and no
  // image is written.
  temp.Write("tool/Zelta.dat", kStub + "|||||");
  temp.Write("tool/BUILD_", "FUNCTION MAIN\r\nENDFUNC");
  const auto result = Build();
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.err, "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент (" + (tool() / "Zelta.dat").string() +
                            "): файл содержит метку программы (пять байт 0x7C): программа не найдёт свой текст\n");
  EXPECT_FALSE(fs::exists(output()));
}

TEST_F(BuilderProcess, AMissingStubIsFileNotFound) {
  // Both spellings are checked after the run, so the Builder must not create the stub under either
  // name.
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

// The libraries that the dynamic linker loaded into the Builder's process, as it reports them.
bool LoadedQt(const test::ProcessResult& result) { return result.err.find("libQt6Widgets") != std::string::npos; }

TEST_F(BuilderProcess, TheWindowSystemIsLoadedOnlyForABuildInGuiMode) {
  // LD_DEBUG=libs makes the dynamic linker log each library it loads to standard error, where
  // LoadedQt looks for libQt6Widgets.
  const std::map<std::string, std::string> tty = {{"ZELTA_UI", "tty"}, {"LD_DEBUG", "libs"}};
  const std::map<std::string, std::string> gui = {
      {"ZELTA_UI", "gui"}, {"QT_QPA_PLATFORM", "offscreen"}, {"LD_DEBUG", "libs"}};
  // With no hand-off file, even GUI mode ends before the window libraries are loaded.
  const auto nothingToBuild = toolchain.RunBuilder("", gui);
  EXPECT_EQ(nothingToBuild.exitStatus, 0);
  EXPECT_FALSE(LoadedQt(nothingToBuild));

  temp.Write("tool/BUILD_", "FUNCTION MAIN\r\nMSG 1\r\nENDFUNC");
  const auto onTheTerminal = toolchain.RunBuilder("", tty);
  EXPECT_EQ(onTheTerminal.exitStatus, 0);
  EXPECT_FALSE(LoadedQt(onTheTerminal));
  const std::string image = test::ReadBytes(output());

  // QT_QPA_PLATFORM=offscreen lets the window be shown with no display.
  const auto inAWindow = toolchain.RunBuilder("", gui);
  EXPECT_EQ(inAWindow.exitStatus, 0);
  EXPECT_TRUE(LoadedQt(inAWindow)) << "the picture window is shown before the Builder ends";
  EXPECT_EQ(test::ReadBytes(output()), image) << "the same image in either mode";
}

}  // namespace
}  // namespace zelta
