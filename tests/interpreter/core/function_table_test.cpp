// Cutting the program text into functions: headers, parameters, body lines.
#include <gtest/gtest.h>

#include "interpreter/core/function_table.h"
#include "interpreter_fixture.h"

namespace zelta {
namespace {

// One header line, paired with the upper-cased function name and parameter names expected from it.
struct HeaderCase {
  std::string header;
  std::string name;
  std::vector<std::string> params;
};

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, NameAndParameters) {
  const HeaderCase& c = GetParam();
  // The header is followed by CR LF and ENDFUNC so that the text makes one complete function; the
  // empty lambda is the callback for nested headers.
  const FunctionTable table = FillFunctionTable(c.header + "\r\nENDFUNC\r\n", [] {});
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name, c.name);
  std::vector<std::string> names;
  for (const ParameterRecord& param : table[0].params) names.push_back(param.name);
  EXPECT_EQ(names, c.params);
}

// "A,,B" ends the list after A, while " " between commas gives an empty name and the list goes on.
// Thirteen names keep only the first twelve, and commas inside quotes do not split. With no brace,
// the name is empty and the whole rest is split into parameters. A missing closing brace is
// accepted, and "{a} {b}" runs to the last closing brace.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderTest,
    ::testing::Values(HeaderCase{"FUNCTION Foo {}", "FOO", {}},
                      HeaderCase{"FUNCTION F {A,,B}", "F", {"A"}},
                      HeaderCase{"FUNCTION F {A, ,B}", "F", {"A", "", "B"}},
                      HeaderCase{"FUNCTION F {a,b,c,d,e,f,g,h,i,j,k,l,m}", "F", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}},
                      HeaderCase{"function foo{a}", "FOO", {"A"}},
                      HeaderCase{"FUNCTION F {\"x,y\", z}", "F", {"\"X,Y\"", "Z"}},
                      HeaderCase{"FUNCTION nobrace a, b", "", {"NOBRACE A", "B"}},
                      HeaderCase{"FUNCTION F {a, b", "F", {"A", "B"}},
                      HeaderCase{"FUNCTION F {a} {b}", "F", {"A} {B"}},
                      // A function code keeps its bytes: a small letter is not upper-cased.
                      HeaderCase{std::string("FUNCTION $\0a {x}", 16), std::string("$\0a", 3), {"X"}}));

TEST(FunctionTable, BodyLinesBelongToTheLastHeaderAndAreKeptAsTheyStand) {
  int nested = 0;
  const std::string text =
      "FUNCTION A {}\r\n  if X\r\nENDFUNC trailing\r\nstray\r\nFUNCTION B {}\r\nFUNCTION C {}\r\nin b\r\n"
      "ENDFUNC\r\nlast without line end";
  // nested counts the callback calls, which happen when a header comes before the previous
  // function's ENDFUNC.
  const FunctionTable table = FillFunctionTable(text, [&] { ++nested; });
  ASSERT_EQ(table.size(), 2u);
  // "ENDFUNC trailing" still ends A, and "stray" after that ENDFUNC still goes to A as the last
  // header. C's header inside B is dropped with one callback, its body "in b" goes to B, and the
  // last text without CR LF is lost.
  EXPECT_EQ(table[0].lines, (std::vector<std::string>{"  if X", "stray"}));
  EXPECT_EQ(table[1].name, "B");
  EXPECT_EQ(table[1].lines, (std::vector<std::string>{"in b"}));
  EXPECT_EQ(nested, 1);
}

TEST(FunctionTable, LinesBeforeAnyHeaderAndTextsWithoutLineEndsAreDropped) {
  // A header without a line end is dropped, so this table is empty; lines before the first header
  // belong to no function.
  EXPECT_TRUE(FillFunctionTable("FUNCTION MAIN {}", [] {}).empty());
  const FunctionTable table = FillFunctionTable("before\r\nFUNCTION F {}\r\n", [] {});
  ASSERT_EQ(table.size(), 1u);
  EXPECT_TRUE(table[0].lines.empty());
}

TEST(FunctionTable, TheFirstOfEqualNamesWinsAndCodesCompareByTheirBytes) {
  const std::string zero(1, '\0');
  const std::string text = "FUNCTION $" + zero + "a {}\r\nENDFUNC\r\nFUNCTION $" + zero +
                           "A {}\r\nENDFUNC\r\nFUNCTION foo {}\r\nENDFUNC\r\nFUNCTION FOO {x}\r\nENDFUNC\r\n";
  const FunctionTable table = FillFunctionTable(text, [] {});
  // All four headers are kept even though two of the names are equal.
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(FindFunction(table, std::string("$\0a", 3)), &table[0]);
  EXPECT_EQ(FindFunction(table, std::string("$\0A", 3)), &table[1]);
  // Names are looked up trimmed and case-blind, so " Foo " finds table[2], the first of foo and
  // FOO. Codes beginning with $ compare byte for byte, so "$\0a" and "$\0A" are different;
  // std::string is given an explicit length to keep the NUL.
  EXPECT_EQ(FindFunction(table, " Foo "), &table[2]);
  EXPECT_EQ(FindFunction(table, "BAR"), nullptr);
}

}  // namespace
}  // namespace zelta
