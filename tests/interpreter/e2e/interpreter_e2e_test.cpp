// Program images built by the real build.exe and run as processes in tty mode, with scripted
// standard input, under a comma locale and a point locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/regional_settings_fixtures.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// The test parameter: name goes into LC_ALL for building and running, and point is the separator
// the program should read and write.
struct Locale {
  std::string name;
  std::string point;  // how the locale writes the decimal separator
};

// Lets gtest show the locale's name in failure messages instead of the struct's bytes.
void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.name; }

// Each UTF-8 line is converted to code page 1251 and ended by CR LF.
std::string Source(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += test::Cp(line) + "\r\n";
  return text;
}

class ProgramRun : public ::testing::TestWithParam<Locale> {
 protected:
  void SetUp() override { fs::create_directories(runFolder()); }

  fs::path runFolder() const { return temp.path() / "run"; }
  fs::path program() const { return runFolder() / "prog.exe"; }

  // Builds the source (UTF-8 lines, written in code page 1251 with CR LF) into run/prog.exe.
  void Build(std::initializer_list<std::string_view> lines) { BuildSource(Source(lines)); }

  // Builds a source text (code page 1251) into run/prog.exe.
  void BuildSource(std::string_view source) {
    // The build also runs under the tested locale.
    const test::ProcessResult built = toolchain.Build(source, program(), {{"LC_ALL", GetParam().name}});
    ASSERT_EQ(built.exitStatus, 0) << built.err;
  }

  // A given environment replaces the default whole, so a caller that needs tty mode must include
  // it.
  test::ProcessResult Run(const std::string& input = "", int timeoutSeconds = 30, fs::path image = {},
                          std::map<std::string, std::string> environment = {{"ZELTA_UI", "tty"}}) const {
    test::ProcessRun run;
    run.program = (image.empty() ? program() : image).string();
    run.workingFolder = runFolder().string();
    run.input = input;
    run.environment = std::move(environment);
    // Set after the move, so LC_ALL is always the parameter's locale, even if the caller passed
    // another.
    run.environment["LC_ALL"] = GetParam().name;
    run.timeoutSeconds = timeoutSeconds;
    return test::RunProcess(run);
  }

  test::TempFolder temp;
  // LIB is copied beside build.exe and Zelta.dat.
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
};

TEST_P(ProgramRun, TalksOnTheConsoleAndHalts) {
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT \"Привет\"", "WRITE \"Как вас зовут?\" & CRLF", "READ NAME",
         "WRITE \"Здравствуйте, \" & NAME & \"!\" & CRLF", "READ N, NUM", "Total = N * 2 + 0.5",
         "WRITE Total & CRLF", "HALT", "WRITE \"not reached\"", "ENDFUNC"});
  // The input is "1,25" or "1.25", matching the locale, and the result is 1.25 * 2 + 0.5 = 3,
  // written as "3".
  const auto result = Run("Мир\n1" + GetParam().point + "25\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "Как вас зовут?\r\nЗдравствуйте, Мир!\r\n3\r\n");
}

// Standard input as the console reads it: CR LF and LF, an empty line, a line longer than one
// read takes (its rest is the next read), a Cyrillic line, a last line without its end, then the
// end of input; and thousands of lines, many more than the C library reads ahead at once.
TEST_P(ProgramRun, ReadsStandardInputLineByLine) {
  // The first loop makes 7 reads. The second makes 5000 reads and adds up the lengths of the lines
  // read.
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "FOR I = 1 TO 7", "READ X", "WRITE \"[\" & X & \"]\"",
         "NEXT I", "WRITE CRLF", "T = 0", "FOR I = 1 TO 5000", "READ X", "LEN X", "MOVX K", "T = T + K", "NEXT I",
         "WRITE T & CRLF", "HALT", "ENDFUNC"});
  std::string many;
  size_t total = 0;
  for (int i = 1; i <= 5000; ++i) {
    const std::string line = "line " + std::to_string(i);
    // Line ends alternate between CR LF and LF. total counts only the text, as LEN of a read line
    // does.
    many += line + (i % 2 ? "\r\n" : "\n");
    total += line.size();
  }
  const std::string longLine(300, 'x');
  const auto lines = Run("a\r\nb\n\n" + longLine + "\r\nпривет\n" + many);
  EXPECT_EQ(lines.exitStatus, 0) << lines.err;
  EXPECT_EQ(lines.out, "[a][b][][" + std::string(256, 'x') + "][" + std::string(44, 'x') + "][привет][line 1]\r\n" +
                           std::to_string(total - 6) + "\r\n");
  const auto unended = Run("one\r\ntwo");
  // The unended "two" is still read. The remaining reads give empty texts, and only the output up
  // to the first CR LF is compared.
  EXPECT_EQ(unended.out.substr(0, unended.out.find("\r\n")), "[one][two][][][][][]");
}

TEST_P(ProgramRun, ArithmeticStringsAndLoopsThroughFunctionCodes) {
  // MID from 2 for 3 gives "bcd", and 10 / 4 gives 2.5 in the locale's format. The loop skips 2.
  // Counting MAIN and Fib first, Num95 is the 97th function and Num63 the 65th. Fib 12 = 144, with
  // RETURN setting the value and EXIT leaving early.
  std::vector<std::string> lines = {"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "S = \"abcdef\"",
                                    "Part = MID S, 2, 3", "WRITE Part & \";\" & 10 / 4 & \";\"",
                                    "FOR I = 1 TO 3", "IF I <> 2", "WRITE I", "ENDIF", "NEXT I",
                                    // Functions from the 97th on have codes with small letters.
                                    "R = Num95", "WRITE \";\" & R", "R = Num63", "WRITE \";\" & R",
                                    "R = Fib 12", "WRITE \";\" & R", "HALT", "ENDFUNC",
                                    "FUNCTION Fib {n}", "IF N < 2", "RETURN N", "EXIT", "ENDIF",
                                    "A = Fib N - 1", "B = Fib N - 2", "RETURN A + B", "ENDFUNC"};
  for (int i = 1; i <= 120; ++i) {
    lines.push_back("FUNCTION Num" + std::to_string(i) + " {}");
    lines.push_back("RETURN " + std::to_string(i));
    lines.push_back("ENDFUNC");
  }
  std::string source;
  for (const std::string& line : lines) source += test::Cp(line) + "\r\n";
  // BuildSource is used because the lines are a vector here, not an initializer list.
  BuildSource(source);
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "bcd;2" + GetParam().point + "5;13;95;63;144");
}

TEST_P(ProgramRun, TheHelloSampleUsesTheConsoleLibrary) {
  BuildSource(test::ReadBytes(fs::path(ZELTA_SAMPLES_DIR) / "hello.ztc"));
  const auto result = Run("Анна\n");
  EXPECT_EQ(result.exitStatus, 0);
  // Анна is 4 bytes in code page 1251, so the length shown is 4.
  EXPECT_EQ(result.out,
            "Здравствуйте! Это программа на Zelta.\r\nКак вас зовут?\r\n>"
            "Приятно познакомиться, Анна! Длина вашего имени: 4.\r\n");
}

TEST_P(ProgramRun, TheDialogsLibraryAsksOnTheTerminal) {
  // The dialog is asked before the console is opened. The "2" picks Нет, which gives 7.
  Build({"#INCLUDE Dialogs.zti", "FUNCTION MAIN {}", "Answer = DlgAskYesNo \"Продолжить?\"", "IO CONSOLE, CONSOLE", "INIT",
         "WRITE Answer", "HALT", "ENDFUNC"});
  const auto result = Run("2\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "=== Вопрос ===\nПродолжить?\n[1*] Да  [2] Нет\n> 7");
}

TEST_P(ProgramRun, ErrorsAreMessageBoxesOnTheTerminalAndTheProgramGoesOn) {
  Build({"FUNCTION MAIN {}", "INC X", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"after\"", "HALT", "ENDFUNC"});
  const auto result = Run("\n");
  EXPECT_EQ(result.exitStatus, 0);
  // The date and time are matched loosely, because their format and value vary between runs.
  const std::regex expected(
      "=== Ошибка ===\n[0-9./-]+ [0-9:]+ - INC: переменная не найдена\\.\n\\[1\\*\\] OK\n> after");
  EXPECT_TRUE(std::regex_match(result.out, expected)) << result.out;
}

TEST_P(ProgramRun, NowIsADayMonthYearDateThatStaysADateInValues) {
  // Moment stores NOW and is written beside a fresh NOW. The pattern shows that the stored value
  // is still written as a date in both locales.
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "Moment = NOW", "WRITE Moment & \";\" & NOW", "HALT",
         "ENDFUNC"});
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  const std::regex expected(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d;\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
  EXPECT_TRUE(std::regex_match(result.out, expected)) << result.out;
}

TEST_P(ProgramRun, FileWritesAppendLinesInCodePage1251) {
  // 2.5 * 2 is written as "5".
  Build({"FUNCTION MAIN {}", "IO CONSOLE, FILE", "WRITE \"строка\", \"out.txt\"", "WRITE 2.5 * 2, \"out.txt\"",
         "HALT", "ENDFUNC"});
  ASSERT_EQ(Run().exitStatus, 0);
  // Two runs append to the same file, so it ends up with four lines.
  ASSERT_EQ(Run().exitStatus, 0);
  EXPECT_EQ(test::ReadBytes(runFolder() / "out.txt"), test::Cp("строка\r\n5\r\nстрока\r\n5\r\n"));
}

TEST_P(ProgramRun, DeepRecursionIsRefusedAtTheDepthLimitWithoutACrash) {
  // Down recurses without end. Counting MAIN as the first level, Down n runs at level n + 1, so
  // the call of Down 10000 is refused and DEEPEST stays 9999.
  Build({"FUNCTION MAIN {}", "Down 1", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"deepest \" & DEEPEST", "HALT",
         "ENDFUNC", "FUNCTION Down {n}", "PUBLIC DEEPEST, N", "Down N + 1", "ENDFUNC"});
  const auto result = Run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.out.find(" - Вызов функции отклонён: вложенность вызовов превысила 10000.\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("deepest 9999"), std::string::npos) << result.out;
}

TEST_P(ProgramRun, AProgramRunsUnderAnyNameAndFromAnyFolder) {
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"ran\"", "HALT", "ENDFUNC"});
  // The copies have no extension, a .com extension, and a folder with a non-Latin name. A symlink
  // at 633 is added to them.
  const fs::path copies[] = {runFolder() / "prog", runFolder() / "x.com", runFolder() / "日本" / "prog.exe"};
  for (const fs::path& copy : copies) {
    fs::create_directories(copy.parent_path());
    fs::copy_file(program(), copy);
    // The owner's execute bit is added to each copy before it is run.
    fs::permissions(copy, fs::perms::owner_exec, fs::perm_options::add);
  }
  const fs::path link = runFolder() / "link";
  fs::create_symlink(program(), link);
  for (const fs::path& image : {copies[0], copies[1], copies[2], link}) {
    const auto result = Run("", 30, image);
    EXPECT_EQ(result.exitStatus, 0) << image;
    EXPECT_EQ(result.out, "ran") << image;
  }
}

TEST_P(ProgramRun, AnExecutableWithoutAProgramEndsSilently) {
  // Zelta.dat is run on its own as the image, with no program built into it.
  const fs::path stub = runFolder() / "Zelta.dat";
  fs::copy_file(toolchain.folder() / "Zelta.dat", stub);
  const auto result = Run("", 30, stub);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
}

TEST_P(ProgramRun, GuiModeNeedsNoDisplayUntilTheFirstWindowAndLoadsQtForIt) {
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"no window\"", "HALT", "ENDFUNC"});
  // Both display variables are emptied, so a window system could not be reached.
  const auto withoutDisplay = Run("", 30, {}, {{"ZELTA_UI", "gui"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  EXPECT_EQ(withoutDisplay.exitStatus, 0);
  EXPECT_EQ(withoutDisplay.out, "no window");
  // A beep needs the window system: the Qt side is loaded and the program goes on.
  Build({"FUNCTION MAIN {}", "BEEP", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"beeped\"", "HALT", "ENDFUNC"});
  const std::string home = temp.path().string();
  // The offscreen platform lets the Qt side load without a display. HOME and XDG_RUNTIME_DIR point
  // into the temp folder.
  const auto beeped = Run("", 30, {},
                          {{"ZELTA_UI", "gui"}, {"QT_QPA_PLATFORM", "offscreen"}, {"HOME", home}, {"XDG_RUNTIME_DIR", home}});
  EXPECT_EQ(beeped.exitStatus, 0);
  EXPECT_EQ(beeped.out, "beeped");
}

TEST_P(ProgramRun, MainReturningWithoutHaltKeepsTheProcessAlive) {
  Build({"FUNCTION MAIN {}", "IO CONSOLE, CONSOLE", "INIT", "WRITE \"idle\"", "ENDFUNC"});
  // With the one-second limit, -1 means the process was still running when the limit came.
  const auto result = Run("", 1);
  EXPECT_EQ(result.exitStatus, -1);  // still running when it was killed
  EXPECT_EQ(result.out, "idle");
}

// Each test runs under the comma locale and under the point locale. The lambda gives each run a
// readable name.
INSTANTIATE_TEST_SUITE_P(Locales, ProgramRun,
                         ::testing::Values(Locale{test::kCommaLocale, ","}, Locale{test::kPointLocale, "."}),
                         [](const auto& instance) {
                           return instance.param.name == test::kPointLocale ? "PointLocale" : "CommaLocale";
                         });

}  // namespace
}  // namespace zelta
