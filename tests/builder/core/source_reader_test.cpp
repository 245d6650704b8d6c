/*
 * Tests how the source reader turns file bytes into lines. The line-end rule depends on whether
 * the file holds a CR anywhere. Each line loses its leading spaces and tabs. UTF-8 input is
 * converted to code page 1251 and 1251 input is kept as it is, and a character with no 1251 form
 * raises kInvalidArgument naming the path and line. Most cases pass bytes in memory to
 * ReadSourceBytes; the last test reads real paths with ReadSourceFile, which accepts ordinary
 * files only.
 */
#include "builder/core/source_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "builder/core/linker.h"
#include "platform/error_numbers.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// The lines of a file read by the rules, joined with CR LF as linking joins them.
std::string ReadText(std::string_view bytes) { return JoinWithCrLf(ReadSourceBytes("f.ztc", bytes).lines); }

// With any CR in the file, CR or CR LF ends a line and a lone LF does not; for example "a\r\r\nb"
// is a CR and then a CR LF, giving a, an empty line and b.
TEST(SourceReader, LinesEndAtCrOrCrLfInAFileThatHoldsACr) {
  struct Case { std::string_view file, text; };
  const Case cases[] = {
      {"a\r\n  b\r\n\tc", "a\r\nb\r\nc"},
      {"a\r\nb\r\n", "a\r\nb"},                  // no line after the last line end
      {"a\rb", "a\r\nb"},                         // CR alone ends a line
      {"a\r\nb\nc", "a\r\nb\nc"},                 // a lone LF stays inside the line
      {"  //c\n  d\r\ne", "//c\n  d\r\ne"},       // only the line's start is stripped
      {"a\r\n\r\n \t \r\nb", "a\r\n\r\n\r\nb"},  // blank lines are kept, emptied
      {"a\r\r\nb", "a\r\n\r\nb"},
      {"x  \r\n", "x  "},                         // trailing blanks stay
      {"\r\n", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadText(c.file), c.text) << c.file;
    EXPECT_EQ(ReadSourceBytes("f", c.file).lineEnds, LineEnds::CrOrCrLf) << c.file;
  }
}

// Without any CR, LF ends a line; a final LF adds no empty line, and an empty file joins to an
// empty text.
TEST(SourceReader, LinesEndAtLfInAFileWithoutAnyCr) {
  struct Case { std::string_view file, text; };
  const Case cases[] = {
      {"a\n  b\n\tc", "a\r\nb\r\nc"},
      {"a\nb\n", "a\r\nb"},
      {"//x\nFUNCTION Main\nENDFUNC\n", "//x\r\nFUNCTION Main\r\nENDFUNC"},
      {"a\n\n \t\nb", "a\r\n\r\n\r\nb"},
      {"\n", ""},
      {"one line", "one line"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadText(c.file), c.text) << c.file;
    EXPECT_EQ(ReadSourceBytes("f", c.file).lineEnds, LineEnds::Lf) << c.file;
  }
}

// The expected text is the CR LF form with the indentation stripped; the byte-order mark in the
// last case never reaches the lines.
TEST(SourceReader, Utf8FilesAreConvertedAndCodePage1251FilesKeptAsTheyAre) {
  const std::string cp1251 = Cp("FUNCTION MAIN\r\n  MSG \"Привет, «мир» — №1\"\r\nENDFUNC");
  const std::string expected = Cp("FUNCTION MAIN\r\nMSG \"Привет, «мир» — №1\"\r\nENDFUNC");
  struct Case {
    const char* what;
    std::string file;
    SourceEncoding encoding;
  };
  const Case cases[] = {
      {"code page 1251, CR LF", cp1251, SourceEncoding::Cp1251},
      {"UTF-8, CR LF", "FUNCTION MAIN\r\n  MSG \"Привет, «мир» — №1\"\r\nENDFUNC", SourceEncoding::Utf8},
      {"UTF-8, LF", "FUNCTION MAIN\n  MSG \"Привет, «мир» — №1\"\nENDFUNC\n", SourceEncoding::Utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "FUNCTION MAIN\n  MSG \"Привет, «мир» — №1\"\nENDFUNC",
       SourceEncoding::Utf8},
  };
  for (const Case& c : cases) {
    const SourceFile file = ReadSourceBytes("f", c.file);
    EXPECT_EQ(file.encoding, c.encoding) << c.what;
    EXPECT_EQ(JoinWithCrLf(file.lines), expected) << c.what;
    // fileBytes is the size of the input as given, before conversion or stripping, so the
    // byte-order mark and the LF ends are counted.
    EXPECT_EQ(file.fileBytes, c.file.size()) << c.what;
  }
}

TEST(SourceReader, ACharacterThatCodePage1251LacksNamesItsFileAndLine) {
  struct Case {
    std::string_view file;
    const char* cause;
  };
  const Case cases[] = {
      {"FUNCTION MAIN\nMSG \"café\"\nENDFUNC", "/p/prog.ztc:2: символ U+00E9 отсутствует в кодовой странице 1251"},
      {"' Привет\r\n\r\nMSG \"日本\"", "/p/prog.ztc:3: символ U+65E5 отсутствует в кодовой странице 1251"},
  };
  for (const Case& c : cases) {
    try {
      ReadSourceBytes("/p/prog.ztc", c.file);
      ADD_FAILURE() << c.file;
    } catch (const NumberedError& error) {
      EXPECT_EQ(error.number(), kInvalidArgument);
      // The cause is compared after Cp, so the message text is expected in code page 1251.
      EXPECT_EQ(error.cause(), Cp(c.cause));
    }
  }
}

TEST(SourceReader, StripLeadingBlanksTakesSpacesAndTabs) {
  EXPECT_EQ(StripLeadingBlanks(" \t x y "), "x y ");
  EXPECT_EQ(StripLeadingBlanks("\t\t"), "");
  EXPECT_EQ(StripLeadingBlanks("x"), "x");
}

TEST(SourceReader, ReadsOrdinaryFilesOnly) {
  test::TempFolder temp;
  temp.Write("lib.zti", "FUNCTION A\nENDFUNC\n");
  // mkfifo makes a named pipe, which must be refused because it is not an ordinary file.
  ASSERT_EQ(mkfifo((temp.path() / "pipe.zti").c_str(), 0600), 0);
  const SourceFile file = ReadSourceFile(temp.slashed() + "lib.zti");
  EXPECT_EQ(file.path, temp.slashed() + "lib.zti");
  EXPECT_EQ(file.lines, (std::vector<std::string>{"FUNCTION A", "ENDFUNC"}));
  // A pipe, a device and a folder must each raise kPathFileAccessError rather than be read.
  for (const std::string& path : {temp.slashed() + "pipe.zti", std::string("/dev/zero"), temp.path().string()}) {
    try {
      ReadSourceFile(path);
      ADD_FAILURE() << path;
    } catch (const NumberedError& error) {
      EXPECT_EQ(error.number(), kPathFileAccessError) << path;
    }
  }
}

}  // namespace
}  // namespace zelta
