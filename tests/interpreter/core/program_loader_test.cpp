// Start-up: reading the program tail of an image.
#include <gtest/gtest.h>

#include "image/function_code.h"
#include "image/program_tail.h"
#include "image/scramble.h"
#include "interpreter/core/program_loader.h"
#include "interpreter_fixture.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

// Writes images into a temporary folder and builds their program tails.
class LoaderTest : public test::InterpreterTest {
 protected:
  std::string WriteImage(std::string_view bytes) { return temp.Write("prog.exe", bytes).string(); }
  // The tail is the marker bytes, the entry code, a 4-byte length of the unscrambled text, then
  // the scrambled text.
  static std::string Tail(std::string_view entryCode, std::string_view text) {
    return MarkerBytes() + std::string(entryCode) + LengthBytes(static_cast<int32_t>(text.size())) + ScrambleText(text);
  }
  test::TempFolder temp;
};

// The loader finds the tail after arbitrary stub bytes and returns the entry code prefixed with
// "$". The function table keeps only the body lines between the header and ENDFUNC.
TEST_F(LoaderTest, ReadsTheEntryCodeAndFillsTheFunctionTable) {
  const std::string code = MakeFunctionCode(1);
  const std::string text = "FUNCTION $" + code + " {}\r\nWRITE 1\r\nENDFUNC";
  const auto entry = LoadProgram(interpreter, WriteImage("stub || |||| " + Tail(code, text)));
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry, "$" + code);
  ASSERT_EQ(interpreter.functions.size(), 1u);
  EXPECT_EQ(interpreter.functions[0].name, "$" + code);
  EXPECT_EQ(interpreter.functions[0].lines, std::vector<std::string>{"WRITE 1"});
}

// Another byte before the marker still yields a readable tail. The expected "$|a" shows that this
// byte becomes the entry code's first byte.
TEST_F(LoaderTest, ASixthMarkerByteIsTheEntryCodesFirstByte) {
  const std::string text = "FUNCTION $|a {}\r\nENDFUNC";
  const std::string image = "stub|" + MarkerBytes() + "a" + LengthBytes(static_cast<int32_t>(text.size())) + ScrambleText(text);
  EXPECT_EQ(LoadProgram(interpreter, WriteImage(image)), std::optional<std::string>("$|a"));
}

// A missing marker, a text one byte short, an empty text and a missing file each leave no program
// to run.
TEST_F(LoaderTest, NoProgramToRunWithoutACompleteTail) {
  const std::string text = "FUNCTION $ab {}\r\nENDFUNC";
  // 5 + 2 + 4 counts the marker, entry-code and length bytes, so dropping the text's last byte
  // leaves the tail incomplete.
  const std::string cutShort = Tail("ab", text).substr(0, 5 + 2 + 4 + text.size() - 1);
  for (const std::string& image : {std::string("no marker at all"), cutShort, Tail("ab", "")})
    EXPECT_FALSE(LoadProgram(interpreter, WriteImage("stub" + image)));
  EXPECT_FALSE(LoadProgram(interpreter, (temp.path() / "missing.exe").string()));
}

// At 40000 characters the length does not fit 16 signed bits, so all four length bytes count. Each
// WRITE line is 20 characters, about 2000 lines, hence more than 1900.
TEST_F(LoaderTest, TextsLongerThan32767CharactersRun) {
  std::string text = "FUNCTION $ab {}\r\n";
  while (text.size() < 40000) text += "WRITE \"0123456789\"\r\n";
  text += "ENDFUNC\r\n";
  ASSERT_TRUE(LoadProgram(interpreter, WriteImage("stub" + Tail("ab", text))));
  ASSERT_EQ(interpreter.functions.size(), 1u);
  EXPECT_GT(interpreter.functions[0].lines.size(), 1900u);
  EXPECT_EQ(interpreter.functions[0].lines.back(), "WRITE \"0123456789\"");
}

// A header inside an open function reports a single error, and loading still succeeds.
TEST_F(LoaderTest, ANestedHeaderIsReportedOnce) {
  const std::string text = "FUNCTION $ab {}\r\nFUNCTION $ac {}\r\nENDFUNC\r\n";
  ASSERT_TRUE(LoadProgram(interpreter, WriteImage("stub" + Tail("ab", text))));
  EXPECT_EQ(Errors(), std::vector<std::string>{"Фукнция не может являться вложенной."});
}

}  // namespace
}  // namespace zelta
