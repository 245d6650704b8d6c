// zte.exe's command-line forms, run as a process with no display and an unusable Qt platform:
// they must do their work without ever starting the window system.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::ReadBytes;

// Every process runs in the test's temporary folder, so relative paths in the arguments are
// resolved there and anything written can be checked afterwards.
class EditorCommandLine : public ::testing::Test {
 protected:
  // zte.exe with these arguments in the temporary folder, without DISPLAY or WAYLAND_DISPLAY and
  // with a Qt platform that does not exist.
  test::ProcessResult Run(const std::vector<std::string>& arguments) const {
    test::ProcessRun run;
    // The editor is started through env so that DISPLAY and WAYLAND_DISPLAY are removed rather
    // than emptied; together with the nonexistent Qt platform, any attempt to open a window would
    // fail.
    run.program = "/usr/bin/env";
    run.arguments = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=no-such-platform", "LC_ALL=C.UTF-8",
                     test::ToolchainFile("zte.exe").string()};
    // The caller's arguments come after the program name, so they reach zte.exe unchanged.
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.workingFolder = temp.path().string();
    return test::RunProcess(run);
  }

  test::TempFolder temp;
};

TEST_F(EditorCommandLine, SplitThenAssembleGivesBackTheFunctions) {
  // The source is in code page 1251 with Cyrillic function names, a header comment, a blank line
  // and no line break at its end.
  temp.Write("проект.ztc", Cp("/*** Проект ***/\r\nfunction Привет\r\n  msg \"Привет\"\r\nendfunc\r\n\r\n"
                             "function main\r\n  Привет\r\n  halt\r\nendfunc"));
  fs::create_directory(temp.path() / "части");
  const test::ProcessResult split = Run({"--split", "проект.ztc", "части/список.ztfs"});
  EXPECT_EQ(split.exitStatus, 0) << split.err;
  // Success is silent: nothing on standard output or standard error.
  EXPECT_EQ(split.out + split.err, "");
  // The list holds one .ztf name per function, in source order, in code page 1251 with CR LF.
  EXPECT_EQ(ReadBytes(temp.path() / "части/список.ztfs"), Cp("Привет.ztf\r\nmain.ztf\r\n"));

  // The list is given by an absolute path; assembling writes a .ztc of the list's name beside it.
  const test::ProcessResult assemble = Run({"--assemble", (temp.path() / "части/список.ztfs").string()});
  EXPECT_EQ(assemble.exitStatus, 0) << assemble.err;
  EXPECT_EQ(assemble.out + assemble.err, "");
  // The assembled source keeps only the functions: the header comment and blank line are gone, and
  // the last line now ends with CR LF.
  EXPECT_EQ(ReadBytes(temp.path() / "части/список.ztc"),
            Cp("function Привет\r\n  msg \"Привет\"\r\nendfunc\r\nfunction main\r\n  Привет\r\n  halt\r\nendfunc\r\n"));
}

TEST_F(EditorCommandLine, FailureIsOneLineNamingTheFileAndTheReason) {
  temp.Write("p.ztc", "function main\r\nendfunc\r\n");
  struct Case {
    std::vector<std::string> arguments;
    const char* line;
  };
  // Each failure is exit status 1 and one line on standard error with the error number, its text
  // and the file in parentheses; a missing output folder is error 76, not 53.
  const Case cases[] = {
      {{"--assemble", "missing.ztfs"}, "zte.exe: Ошибка 53: Файл не найден (missing.ztfs)\n"},
      {{"--split", "none.ztc", "p.ztfs"}, "zte.exe: Ошибка 53: Файл не найден (none.ztc)\n"},
      {{"--split", "p.ztc", "no/folder/p.ztfs"}, "zte.exe: Ошибка 76: Путь не найден (no/folder/p.ztfs)\n"},
  };
  for (const Case& c : cases) {
    const test::ProcessResult result = Run(c.arguments);
    EXPECT_EQ(result.exitStatus, 1) << c.line;
    EXPECT_EQ(result.err, c.line);
    EXPECT_EQ(result.out, "");
  }
  // A failed assemble leaves no output file behind.
  EXPECT_FALSE(fs::exists(temp.path() / "missing.ztc"));
}

TEST_F(EditorCommandLine, WrongOptionOrArgumentCountIsAUsageError) {
  struct Case {
    std::vector<std::string> arguments;
    const char* line;
  };
  // A wrong count of arguments gives the usage of that form; an unknown option is reported even
  // when its argument count would fit a form.
  const Case cases[] = {
      {{"--split", "p.ztc"}, "zte.exe: использование: zte.exe --split SOURCE.ztc LIST.ztfs\n"},
      {{"--assemble"}, "zte.exe: использование: zte.exe --assemble LIST.ztfs\n"},
      {{"--help", "extra"}, "zte.exe: использование: zte.exe --help\n"},
      {{"--splt", "a", "b"}, "zte.exe: неизвестный параметр --splt; список параметров: zte.exe --help\n"},
  };
  for (const Case& c : cases) {
    const test::ProcessResult result = Run(c.arguments);
    // Usage errors exit with 2, apart from the 1 of failures.
    EXPECT_EQ(result.exitStatus, 2) << c.line;
    EXPECT_EQ(result.err, c.line);
  }
  // No case writes anything, so the folder stays empty.
  EXPECT_TRUE(fs::is_empty(temp.path()));
}

TEST_F(EditorCommandLine, HelpListsEveryForm) {
  const test::ProcessResult result = Run({"--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  // Help goes to standard output, not standard error.
  EXPECT_TRUE(result.out.starts_with("Использование:\n")) << result.out;
  for (const char* form : {"zte.exe [ФАЙЛ] ", "zte.exe --split SOURCE.ztc LIST.ztfs ", "zte.exe --assemble LIST.ztfs ",
                           "zte.exe --help "}) {
    // Each form stands on its own line, indented two spaces and followed by a space before its
    // description.
    EXPECT_NE(result.out.find(std::string("\n  ") + form), std::string::npos) << form;
  }
}

}  // namespace
}  // namespace zelta
