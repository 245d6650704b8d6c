// Programs built by the real build.exe and run as processes in tty mode: the dialogs answered
// from scripted input, components attached with USE and called with RUN, programs started with
// EXEC and files opened with BROWSE.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "interpreter/core/dialogs/about_details.h"
#include "platform/error_numbers.h"
#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;

// Waits for a file that a started child writes; gives up after a minute.
std::string ReadWhenWritten(const fs::path& file) {
  // 6000 waits of 10 ms each give up after a minute.
  for (int slice = 0; slice < 6000; ++slice) {
    if (fs::exists(file)) {
      const std::string text = test::ReadBytes(file);
      // The file must end in LF, so a file that exists but is only partly written is not taken.
      if (!text.empty() && text.back() == '\n') return text;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // An empty result after the minute makes the caller's comparison fail instead of hanging.
  return {};
}

// A code page 1251 text as the terminal shows it: UTF-8, lines ended by LF.
std::string TerminalLines(const std::string& text) {
  std::string lines = Cp1251ToUtf8(text);
  // Searching on from the same position is enough, because the "\n" put there cannot begin another
  // CR LF.
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.replace(at, 2, "\n");
  return lines;
}

class HostProgram : public testing::Test {
 protected:
  // Build writes prog.exe into this folder, and Run uses it as the working folder.
  void SetUp() override { fs::create_directories(runFolder()); }

  fs::path runFolder() const { return temp.path() / "run"; }
  // This lies under the XDG_DATA_HOME that Run sets. The test at 396 reads calc.data from here.
  fs::path registry() const { return temp.path() / "data" / "zelta" / "components"; }

  // Builds MAIN of these lines (UTF-8, written in code page 1251) into run/prog.exe.
  void Build(std::initializer_list<std::string_view> lines) {
    // The lines are wrapped in a MAIN with no parameters, which ENDFUNC closes.
    std::string source = "FUNCTION MAIN {}\r\n";
    for (const std::string_view line : lines) source += Cp(line) + "\r\n";
    const test::ProcessResult built = toolchain.Build(source + "ENDFUNC\r\n", runFolder() / "prog.exe");
    ASSERT_EQ(built.exitStatus, 0) << built.err;
  }

  test::ProcessResult Run(const std::string& input, int timeoutSeconds = 30) const {
    test::ProcessRun run;
    run.program = (runFolder() / "prog.exe").string();
    run.workingFolder = runFolder().string();
    run.input = input;
    // Sets tty dialogs, a UTF-8 locale, and HOME and XDG_DATA_HOME inside the temp folder. PATH
    // starts with temp/bin, so the xdg-open script written at 435 is found before the system's.
    run.environment = {{"ZELTA_UI", "tty"},
                       {"LC_ALL", "C.UTF-8"},
                       {"HOME", temp.path().string()},
                       {"XDG_DATA_HOME", (temp.path() / "data").string()},
                       {"PATH", (temp.path() / "bin").string() + ":/usr/bin:/bin"}};
    run.timeoutSeconds = timeoutSeconds;
    return test::RunProcess(run);
  }

  void Install(const std::string& built, const std::string& name) {
    fs::copy_file(built, runFolder() / (name + ".dll"));
  }

  test::TempFolder temp;
  // Declared after temp, so it is built after temp and can use temp.path().
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat"}};
};

TEST_F(HostProgram, DialogsAreAnsweredOnTheTerminal) {
  Build({"IO CONSOLE, CONSOLE", "INIT", "MSG \"Привет\"", "MSGBOX \"Save?\", \"Q\", 32, 4", "MOVX A",
         "WRITE \"[\" & A & \"]\"", "INPUT \"Имя?\", \"T\", \"Bob\"", "MOVX N", "WRITE \"[\" & N & \"]\"",
         "MENU \"Pick\", \"M\", \"A\", \"B\", \"\", \"D\"", "MOVX M", "WRITE \"[\" & M & \"]\"", "ABOUT", "XPSTYLE",
         "HALT"});
  // The empty line takes the default of MSG. The "2" picks the second button of the yes/no box,
  // which gives 7. The next empty line keeps INPUT's default Bob, the next "2" picks B, and the
  // last empty line closes ABOUT. The empty menu item hides D, so only A and B are shown. XPSTYLE
  // adds nothing to the output.
  const test::ProcessResult result = Run("\n2\n\n2\n\n");
  EXPECT_EQ(result.exitStatus, 0);
  const AboutDetails about = BuiltAboutDetails();
  EXPECT_EQ(result.out, "=== Сообщение ===\nПривет\n[1*] OK\n> "
                        "=== Q ===\nSave?\n[1*] Да  [2] Нет\n> [7]"
                        "=== T ===\nИмя?\n[Bob]\n> [Bob]"
                        "=== M ===\nPick\n[1] A\n[2] B\n> [2]"
                        "=== " + AboutCaption(about) + " ===\n" + TerminalLines(AboutText(about)) + "\n[1*] OK\n> ");
}

TEST_F(HostProgram, AtTheEndOfInputDialogsAnswerAsClosingTheirWindowsWould) {
  Build({"IO CONSOLE, CONSOLE", "INIT", "INPUT \"Имя?\", \"T\", \"Bob\"", "MOVX N", "MSG \"Привет\"",
         "MSGBOX \"x\", \"t\", 0, 0", "MOVX A", "MSGBOX \"x\", \"t\", 0, 3", "MOVX B", "INC Missing",
         "FOR I = 1 TO 100", "MSGBOX \"x\", \"t\", 0, 5", "MOVX C", "NEXT I",
         "WRITE \"[\" & N & \"|\" & A & \"|\" & B & \"|\" & C & \"]\"", "HALT"});
  // With no input, every dialog answers as if its window were closed. INPUT gives an empty text,
  // and the three boxes give 1, 2 and 2. The INC error box closes too, and the program goes on.
  const test::ProcessResult result = Run("");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  const std::string out = result.out;
  // The 11 characters are the last prompt "> ", its LF and "[|1|2|2]".
  EXPECT_EQ(out.substr(out.size() - 11), "> \n[|1|2|2]") << out;
  EXPECT_NE(out.find("INC: переменная не найдена."), std::string::npos) << out;
}

// A program that loops until a choice would ask for ever once its input has ended.
TEST_F(HostProgram, ADialogThatClosingCannotAnswerEndsTheProgramAtTheEndOfInput) {
  // Each of these dialogs has no answer for a closed window. The "x" line is not a choice, so the
  // prompt is shown a second time, and then input has ended.
  const struct {
    const char* dialog;
    const char* shown;
  } cases[] = {
      {"MENU \"Дальше?\", \"Меню\", \"Да\", \"Нет\"", "=== Меню ===\nДальше?\n[1] Да\n[2] Нет\n> \n> \n"},
      {"MSGBOX \"Дальше?\", \"Меню\", 32, 4", "=== Меню ===\nДальше?\n[1*] Да  [2] Нет\n> \n> \n"},
      {"MSGBOX \"Дальше?\", \"Меню\", 0, 2",
       "=== Меню ===\nДальше?\n[1*] Прервать  [2] Повтор  [3] Пропустить\n> \n> \n"},
  };
  for (const auto& c : cases) {
    // The huge loop makes the program ask again and again if the dialog returns, so only ending
    // the program stops it.
    Build({"IO CONSOLE, CONSOLE", "INIT", "WRITE \"before\"", "FOR I = 1 TO 1000000000", c.dialog, "NEXT I", "HALT"});
    const test::ProcessResult result = Run("x\n");
    EXPECT_EQ(result.exitStatus, 1) << c.dialog;
    EXPECT_EQ(result.out, std::string("before") + c.shown) << c.dialog;
    EXPECT_EQ(result.err, "prog.exe: Ввод закончился, а окно «Меню» ждёт ответа: программа завершена.\n") << c.dialog;
  }
}

TEST_F(HostProgram, FirstUseRegistersTheSampleComponentAndRunReachesIt) {
  Install(ZELTA_CALC_DLL, "Calc");
  // Unquoted texts take the values of variables named inside them, so the names here are long.
  Build({"IO CONSOLE, CONSOLE", "INIT", "USE Calc", "MOVX LOADED", "WRITE LOADED & \";\"", "RUN calc, add, 1, 2, 3",
         "MOVX TOTAL", "WRITE TOTAL & \";\"", "RUN Calc, div, 1, 0", "WRITE \"after\"", "HALT"});
  const test::ProcessResult result = Run("");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "Calc 1.0;6;after");
  // The registry file is named in lower case and holds the library's full path and an LF.
  EXPECT_EQ(test::ReadBytes(registry() / "calc.data"), (runFolder() / "Calc.dll").string() + "\n");
}

TEST_F(HostProgram, MissingLibrariesAndLibrariesNotAttachedAreReported) {
  Build({"USE Missing", "RUN Other, x", "HALT"});
  // One empty line answers each of the two error boxes. The matches start at " - ", past the date
  // and time.
  const test::ProcessResult result = Run("\n\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.out.find(" - USE: Файл библиотеки не найден.\n[1*] OK"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" - RUN: Библиотека \"OTHER\" не загружена.\n[1*] OK"), std::string::npos) << result.out;
}

TEST_F(HostProgram, AFailingLoadAsksRetryOrCancel) {
  Install(std::string(ZELTA_TEST_COMPONENTS) + "failing_load.dll", "FailingLoad");
  Build({"IO CONSOLE, CONSOLE", "INIT", "LEN \"abcd\"", "USE FailingLoad", "MOVX R", "WRITE \"[\" & R & \"]\"",
         "HALT"});
  // The box is shown twice. The first answer, 1, retries the load, which fails again, and the
  // second answer, 2, cancels.
  const test::ProcessResult result = Run("1\n2\n");
  EXPECT_EQ(result.exitStatus, 0);
  const std::string box = "=== Внимание ===\nПри выполнении программы возникла ошибка # 5: " +
                          Cp1251ToUtf8(ErrorDescription(5)) + "\n[1*] Повтор  [2] Отмена\n> ";
  EXPECT_EQ(result.out, box + box + "[4]");
}

TEST_F(HostProgram, ExecStartsARealProgramAndGivesItsProcessId) {
  temp.Write("run/writepid.sh", "echo $$ $ZELTA_WINDOW_STYLE > pid.txt\n");
  Build({"IO CONSOLE, CONSOLE", "INIT", "EXEC \"/bin/sh writepid.sh\", 3", "MOVX P", "WRITE P", "HALT"});
  const test::ProcessResult result = Run("");
  EXPECT_EQ(result.exitStatus, 0);
  // P is written with no line end, so the output is exactly the id that EXEC gave. It must equal
  // the id the shell wrote.
  EXPECT_EQ(ReadWhenWritten(runFolder() / "pid.txt"), result.out + " maximised\n");
}

TEST_F(HostProgram, BrowseOpensTheTargetFromItsFolder) {
  // The fake xdg-open records "$PWD|$1" in a temporary file and then renames it, so "opened"
  // appears only when it is whole.
  temp.Write("bin/xdg-open", "#!/bin/sh\necho \"$PWD|$1\" > \"" + temp.slashed() + "opened.tmp\"\nmv \"" +
                                 temp.slashed() + "opened.tmp\" \"" + temp.slashed() + "opened\"\n");
  // owner_all includes the execute bit, which running the script needs.
  fs::permissions(temp.path() / "bin/xdg-open", fs::perms::owner_all);
  fs::create_directories(temp.path() / "docs");
  Build({"BROWSE \"readme.txt\", 1, \"" + (temp.path() / "docs").string() + "\"", "HALT"});
  EXPECT_EQ(Run("").exitStatus, 0);
  EXPECT_EQ(ReadWhenWritten(temp.path() / "opened"), (temp.path() / "docs").string() + "|readme.txt\n");
}

TEST_F(HostProgram, StayKeepsTheProgramServingWithoutRunningFurther) {
  Build({"IO CONSOLE, CONSOLE", "INIT", "WRITE \"idle\"", "STAY", "WRITE \"after\"", "HALT"});
  // With a one-second limit, an exit status of -1 means the process was still running and was
  // ended from outside.
  const test::ProcessResult result = Run("", 1);
  EXPECT_EQ(result.exitStatus, -1) << "still running when it was ended from outside";
  EXPECT_EQ(result.out, "idle");
}

}  // namespace
}  // namespace zelta
