// The Editor's side of a build through the Builder's command line: the arguments it passes, and
// how it reads the end of the Builder's process.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core/command_line_build.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

TEST(CommandLineBuild, ArgumentsNameTheProgramBesideTheSourceAndTheSourceAfterTheOptions) {
  struct Case {
    const char* source;
    std::vector<std::string> arguments;
  };
  // The program follows -o and the source follows --, so a source whose name starts with a dash,
  // even one named -o, cannot be taken as an option.
  const Case cases[] = {
      {"/home/u/work/prog.ztc", {"-o", "/home/u/work/prog.exe", "--", "/home/u/work/prog.ztc"}},
      {"/home/u/my projects/a.b.ztc", {"-o", "/home/u/my projects/a.b.exe", "--", "/home/u/my projects/a.b.ztc"}},
      {"--check.ztc", {"-o", "--check.exe", "--", "--check.ztc"}},
      {"-o", {"-o", "-o.exe", "--", "-o"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineBuildArguments(c.source), c.arguments) << c.source;
}

TEST(CommandLineBuild, EndOfTheBuilderGivesTheProgramOrItsFailure) {
  test::TempFolder temp;
  const std::string source = temp.Write("work/prog.ztc", "x").string();
  const std::string program = temp.slashed() + "work/prog.exe";
  // The Builder is never run; the path appears only as the file a failure names.
  const std::string builder = "/usr/lib/zelta/build.exe";
  // Standard error holds a warning line before the error line; only the error line should appear
  // in the failure.
  const std::string failureLine =
      "prog.ztc: warning: W1: ...\nprog.ztc: error: Ошибка 5: Недопустимый вызов процедуры или аргумент: "
      "в программе нет функции MAIN\n";
  struct Case {
    const char* name;
    BuilderEnd end;
    bool programWritten;
    const char* failure;  // empty: the build gives the program
    std::string file;     // the file the failure names
  };
  // A program file left behind does not help a Builder that crashed, and a clean end still fails
  // when no program was written.
  const Case cases[] = {
      {"built", {true, true, 0, ""}, true, "", ""},
      {"not started", {false, false, 0, ""}, false, "Сборка не удалась.\nОшибка 53: Файл не найден\n", builder},
      {"crashed", {true, false, 0, ""}, true, "Сборка не удалась.\nСборщик завершился аварийно.", builder},
      {"failed",
       {true, true, 5, failureLine},
       true,
       "Сборка не удалась.\n"
       "prog.ztc: error: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN",
       ""},
      {"nothing written", {true, true, 0, ""}, false, "Сборка не удалась.\nОшибка 53: Файл не найден\n", program},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the program before each case keeps a file from an earlier case from counting.
    std::filesystem::remove(program);
    if (c.programWritten) temp.Write("work/prog.exe", "image");
    const Result<std::string> result = CommandLineBuildProgram(builder, source, c.end);
    // An empty failure text marks a case that must give the program path.
    if (*c.failure == '\0') {
      ASSERT_TRUE(result.ok()) << Cp1251ToUtf8(result.failure().text);
      EXPECT_EQ(result.value(), program);
      continue;
    }
    ASSERT_FALSE(result.ok());
    // The failure text is compared by its start, since it may go on after the expected part.
    EXPECT_TRUE(Cp1251ToUtf8(result.failure().text).starts_with(c.failure)) << Cp1251ToUtf8(result.failure().text);
    EXPECT_EQ(result.failure().file, c.file);
  }
}

}  // namespace
}  // namespace zelta
