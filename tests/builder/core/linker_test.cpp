/*
 * Tests the linker pass that rewrites a project's source lines. Function headers and calls get $
 * codes, assignments become SET or a value line followed by MOVX, comments and blank lines are
 * dropped, and the entry code comes from the last MAIN header. Each case writes a source into a
 * fresh BuildFixture and links it with a given decimal separator. It then compares the linked
 * text, the failure and the reported error numbers.
 */
#include "builder/core/linker.h"

#include <gtest/gtest.h>

#include "image/function_code.h"
#include "limits/limits.h"
#include "support/build_fixture.h"

namespace zelta {
namespace {

using test::Lines;

// One linking case: a label shown on failure, the source text and the expected linked text.
struct LinkCase {
  const char* what;
  std::string source;
  std::string linked;  // codes written as $<n>
};

// Each case gets a fresh fixture so that no files carry over between cases, and every case must
// link without a failure.
void ExpectLinks(const std::vector<LinkCase>& cases, char decimalSeparator) {
  for (const auto& c : cases) {
    test::BuildFixture fixture;
    fixture.WriteSource(c.source);
    const auto run = fixture.Link(decimalSeparator);
    EXPECT_FALSE(run.failure) << c.what;
    EXPECT_EQ(run.linked, c.linked) << c.what;
  }
}

TEST(Linker, HeadersCallsAndAssignments) {
  // With PRINTALL then PRINT, the last matching header wins, so PRINTALL 1 becomes $<2>ALL 1. An
  // assignment from a call becomes the call followed by MOVX of the upper-cased target. IF and FOR
  // keep their = but lose the space after it, and a quote before = means the line is not read as
  // an assignment.
  ExpectLinks({
      {"header, call, assignment from a call",
       Lines({"function Greet{who}", "Greet 1", "X = Greet 1", "ENDFUNC"}),
       Lines({"FUNCTION $<1> {who}", "$<1> 1", "$<1> 1", "MOVX X", "ENDFUNC"})},
      {"a call above its function", Lines({"FUNCTION Main", "Later", "ENDFUNC", "FUNCTION Later", "ENDFUNC"}),
       Lines({"FUNCTION $<1> {}", "$<2>", "ENDFUNC", "FUNCTION $<2> {}", "ENDFUNC"})},
      {"parameter part closed", "FUNCTION Foo {a, b", "FUNCTION $<1> {a, b}"},
      {"two brace groups kept", "FUNCTION Foo {a} {b}", "FUNCTION $<1> {a} {b}"},
      {"PRINT then PRINTALL", Lines({"FUNCTION PRINT", "FUNCTION PRINTALL", "PRINTALL 1"}),
       Lines({"FUNCTION $<1> {}", "FUNCTION $<2> {}", "$<2> 1"})},
      {"PRINTALL then PRINT: the last matching record decides",
       Lines({"FUNCTION PRINTALL", "FUNCTION PRINT", "PRINTALL 1"}),
       Lines({"FUNCTION $<1> {}", "FUNCTION $<2> {}", "$<2>ALL 1"})},
      {"a function named M takes MSG lines", Lines({"FUNCTION M", "MSG \"hi\""}),
       Lines({"FUNCTION $<1> {}", "$<1>SG \"hi\""})},
      {"IF keeps its = but gets the code", Lines({"FUNCTION Greet", "IF X = Greet", "FOR I = Greet TO 3"}),
       Lines({"FUNCTION $<1> {}", "IF X =$<1>", "FOR I =$<1> TO 3"})},
      {"quote before =: no assignment", "MSG \"a=b\"", "MSG \"a=b\""},
      {"text assignment", "X = \"text\"", Lines({"\"text\"", "MOVX X"})},
      {"IF and FOR keep their =", Lines({"IF X = 5", "FOR I = 1 TO 3"}), Lines({"IF X = 5", "FOR I = 1 TO 3"})},
      {"If( is an assignment", "If(X = 5)", Lines({"5)", "MOVX IF(X"})},
      {"numbers become SET", Lines({"x = 12", "x = -3", "y = 2.5e3"}), Lines({"SET X,12", "SET X,-3", "SET Y,2.5e3"})},
      {"other values become MOVX", Lines({"x = y", "x ="}), Lines({"y", "MOVX X", "", "MOVX X"})},
      {"a point is no decimal separator", "x = 1,5", Lines({"1,5", "MOVX X"})},
  }, '.');
}

TEST(Linker, RegionalDecimalCommaKeepsTheValueWhole) {
  // With a comma separator, neither 1,5 nor 1.5 is taken as a number, so both get the value line
  // and MOVX; only whole numbers use SET.
  ExpectLinks({
      {"comma number takes the MOVX form", "x = 1,5", Lines({"1,5", "MOVX X"})},
      {"point is text here", "x = 1.5", Lines({"1.5", "MOVX X"})},
      {"whole numbers still SET", "x = 7", "SET X,7"},
  }, ',');
}

TEST(Linker, CommentsBlankLinesAndLineEnds) {
  // A file with no CR is split at LF. Once any CR is present, lines split only at CR LF, so a lone
  // LF stays inside a line and the whole line is judged by its start; that is why //x followed by
  // FUNCTION Main is dropped whole.
  ExpectLinks({
      {"comments and blank lines dropped",
       Lines({"// a", "' b", "/* c */", "   /***{TODO:1;x}***/", "", " \t ", "MSG 1 // not a comment"}),
       "MSG 1 // not a comment"},
      {"a file without CR: lines end at LF", "//x\nFUNCTION Main\n  MSG 1\nENDFUNC\n",
       Lines({"FUNCTION $<1> {}", "MSG 1", "ENDFUNC"})},
      {"a file with a CR: a lone LF stays inside the line, dropped whole when it begins with //",
       "//x\nFUNCTION Main\r\nENDFUNC", "ENDFUNC"},
      {"a file with a CR: a lone LF line judged by its beginning", "MSG 1\nMSG 2\r\n", "MSG 1\nMSG 2"},
      {"the empty project", "", ""},
      {"leading blanks removed", "   \tMSG 1", "MSG 1"},
  }, '.');
}

TEST(Linker, EntryCodeIsTheLastMain) {
  struct Case { std::string source; std::string entryCode; };
  // MAIN matches in any case. With two MAIN headers the second, code 2, is the entry, and without
  // one the entry code is empty.
  const Case cases[] = {
      {"FUNCTION main", MakeFunctionCode(1)},
      {Lines({"FUNCTION Main {}", "ENDFUNC", "FUNCTION MAIN", "ENDFUNC"}), MakeFunctionCode(2)},
      {"FUNCTION Other", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    test::BuildFixture fixture;
    fixture.WriteSource(c.source);
    EXPECT_EQ(fixture.Link().entryCode, c.entryCode) << c.source;
  }
}

TEST(Linker, CodesWithLineFeedSplitNoLine) {
  std::string source;
  for (int n = 1; n <= 12; ++n) source += "FUNCTION F" + std::to_string(n) + "\r\nENDFUNC\r\n";
  source += "FUNCTION MAIN\r\nF10\r\nENDFUNC";
  test::BuildFixture fixture;
  fixture.WriteSource(source);
  const auto run = fixture.Link();
  // Twelve functions of two lines each plus the three MAIN lines give 27 lines, which holds only
  // if no function code splits a line at CR LF.
  EXPECT_EQ(SplitAtCrLf(run.linked).size(), 12u * 2 + 3);
  EXPECT_NE(run.linked.find("$<10>\r\nENDFUNC"), std::string::npos);
}

TEST(Linker, TheFunctionCounterOverflowsPast32767Headers) {
  std::string source;
  // The loop runs from 0 to kMaxFunctionCount inclusive, giving one header more than the counter
  // allows.
  for (int n = 0; n <= kMaxFunctionCount; ++n) source += "FUNCTION F\r\n";
  test::BuildFixture fixture;
  fixture.WriteSource(source);
  const auto run = fixture.Link();
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->number(), kOverflow);
  EXPECT_EQ(run.failure->cause(), test::Cp("больше 32767 функций"));
  EXPECT_EQ(run.reported, (std::vector<int>{6})) << "reported once: a retry would count the same headers again";
}

TEST(Linker, SplitAndIncludeNames) {
  // A trailing CR LF leaves an empty last line, and a lone LF does not split.
  EXPECT_EQ(SplitAtCrLf("a\r\nb\r\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(SplitAtCrLf("a\nb"), (std::vector<std::string>{"a\nb"}));
  struct Case { const char* line; std::optional<std::string> name; };
  // The name starts at the ninth character after #INCLUDE, which is matched in any case. A second
  // space therefore stays in the name, and a line with nothing after that ninth character gives no
  // name.
  const Case cases[] = {
      {"#include lib.zti", "lib.zti"},
      {"#INCLUDE  lib.zti", " lib.zti"},
      {"#IncludeXlib.zti", "lib.zti"},  // the ninth character is skipped whatever it is
      {"#INCLUDE", std::nullopt},
      {"#INCLUDE ", std::nullopt},
      {"#INCLUD lib", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludedLibraryName(c.line), c.name) << c.line;
}

}  // namespace
}  // namespace zelta
