/*
 * Pins the text format shared by the builder's failure lines and the editor that reads them back
 * from standard error. WriteFailureLine and WriteLocatedFailureLine are checked against exact
 * expected lines, and FindFailureLine and FindLocatedFailureLine against sample standard-error
 * streams. One test feeds written lines straight into the finder, so a change to either side fails
 * here.
 */
#include "toolchain/toolchain_contract.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;

// Expected layout is program name, error number and message, then the file in parentheses only
// when non-empty, then a colon and the detail only when one is given; kOverflow with no file gives
// just "build.exe: Ошибка 6: Переполнение".
TEST(ToolchainContract, FailureLineNamesTheProgramTheFailureAndItsFile) {
  struct Case {
    NumberedError error;
    const char* line;
  };
  const Case cases[] = {
      {NumberedError(kInvalidArgument, "/t/BUILD_.EXE"),
       "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент (/t/BUILD_.EXE)"},
      {NumberedError(kOverflow, ""), "build.exe: Ошибка 6: Переполнение"},
      {NumberedError(kFileNotFound, Cp("/т/Zelta.dat")), "build.exe: Ошибка 53: Файл не найден (/т/Zelta.dat)"},
      {NumberedError(kInvalidArgument, "", Cp("в программе нет функции MAIN")),
       "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN"},
      {NumberedError(kFileNotFound, "/c/x.zti", Cp("библиотека «x.zti» не найдена; искали: /t/LIB/x.zti, /c/x.zti")),
       "build.exe: Ошибка 53: Файл не найден (/c/x.zti): библиотека «x.zti» не найдена; искали: /t/LIB/x.zti, "
       "/c/x.zti"},
  };
  // The expected line is streamed on failure so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(WriteFailureLine(c.error), Cp(c.line)) << c.line;
}

// The place prefix is "name:line: error: ", and a line of 0 drops the number, giving "prog.ztc:
// error: ".
TEST(ToolchainContract, ALocatedFailureLineStartsWithItsPlace) {
  struct Case {
    SourcePlace place;
    NumberedError error;
    const char* line;
  };
  const Case cases[] = {
      {{"prog.ztc", 3}, NumberedError(kFileNotFound, "/c/x.zti", Cp("библиотека «x.zti» не найдена")),
       "prog.ztc:3: error: Ошибка 53: Файл не найден (/c/x.zti): библиотека «x.zti» не найдена"},
      {{"prog.ztc", 0}, NumberedError(kInvalidArgument, "", Cp("в программе нет функции MAIN")),
       "prog.ztc: error: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN"},
      {{"out.exe", 0}, NumberedError(kPathNotFound, "out.exe"), "out.exe: error: Ошибка 76: Путь не найден (out.exe)"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteLocatedFailureLine(c.place, c.error), Cp(c.line)) << c.line;
}

// Only lines beginning with the builder's name count, and the last such line wins. Trailing
// carriage returns and blanks are dropped, a final line without a newline still counts, and no
// match gives an empty string.
TEST(ToolchainContract, FindsTheLastFailureLineOfTheBuildersStandardError) {
  struct Case {
    const char* standardError;
    const char* line;
  };
  const Case cases[] = {
      {"", ""},
      {"a warning of the window system\n", ""},
      {"noise\nbuild.exe: Ошибка 53: Файл не найден (f)\n", "build.exe: Ошибка 53: Файл не найден (f)"},
      {"build.exe: first\nbuild.exe: second\r\nmore noise", "build.exe: second"},
      {"build.exe: blanks after   \n", "build.exe: blanks after"},
      {"build.exe: no line break", "build.exe: no line break"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFailureLine(Cp(c.standardError)), Cp(c.line)) << c.standardError;
}

TEST(ToolchainContract, TheEditorFindsTheLineTheBuilderWrites) {
  // Covers a file, no file, and a detail that itself holds a colon-separated place.
  for (const NumberedError& error : {NumberedError(kDiskFull, "/t/BUILD_.EXE"), NumberedError(kOverflow, ""),
                                     NumberedError(kInvalidArgument, "", Cp("/t/a.ztc:3: символ U+00E9 ..."))}) {
    const std::string line = WriteFailureLine(error);
    // Noise before the written line and a newline after it must not hide it.
    EXPECT_EQ(FindFailureLine("Qt: a warning\n" + line + "\n"), line);
  }
}

// Warning lines and builder-style lines without ": error: " yield empty; the last error line is
// returned, trimmed of trailing blanks and carriage returns.
TEST(ToolchainContract, LocatedFailureLineIsTheLastErrorLine) {
  struct Case {
    const char* standardError;
    const char* line;
  };
  const Case cases[] = {
      {"", ""},
      {"prog.ztc:3: warning: W2: unused\n", ""},
      {"prog.ztc:3: error: Ошибка 53: Файл не найден (x.zti)\n", "prog.ztc:3: error: Ошибка 53: Файл не найден (x.zti)"},
      {"a.ztc:1: error: first\r\nb.zti:7: error: last  \r\n", "b.zti:7: error: last"},
      {"prog.ztc: error: Ошибка 5: no end of line", "prog.ztc: error: Ошибка 5: no end of line"},
      {"build.exe: Ошибка 53: Файл не найден\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standardError);
    // The finder takes and returns code page 1251 bytes, so the UTF-8 case text is converted
    // before the call and the result converted back for comparison.
    EXPECT_EQ(Cp1251ToUtf8(FindLocatedFailureLine(Utf8ToCp1251(c.standardError))), c.line);
  }
}

}  // namespace
}  // namespace zelta
