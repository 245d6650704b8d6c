#include "image/function_code.h"

#include <gtest/gtest.h>

#include <set>

#include "builder/core/linker.h"
#include "limits/limits.h"
#include "text/trim.h"

namespace zelta {
namespace {

std::string PlainCode(int n) { return {static_cast<char>(n / 256), static_cast<char>(n % 256)}; }

// A function name as the loader reads it from a header: the text before the first "{" after
// "FUNCTION ", trimmed and upper-cased.
std::string LoadedHeaderName(std::string_view header) {
  const std::string_view rest = header.substr(9);
  return UpperFunctionName(Trim(rest.substr(0, rest.find('{'))));
}

// A statement's keyword as the dispatcher cuts it: before the first blank, upper-cased.
std::string StatementKeyword(std::string_view line) {
  const std::string_view s = Trim(line);
  return UpperFunctionName(Trim(s.substr(0, s.find(' '))));
}

// Every ordinal's code survives every text rule of the Builder and the Interpreter.
TEST(FunctionCode, EveryOrdinalKeepsACodeOfItsOwnThroughEveryTextRule) {
  std::set<std::string> seen;
  int substitutes = 0;
  for (int n = 1; n <= kMaxFunctionCount; ++n) {
    const std::string code = MakeFunctionCode(n);
    ASSERT_EQ(code.size(), 2u);
    ASSERT_TRUE(seen.insert(code).second) << "ordinal " << n << " repeats a code";
    const auto c1 = static_cast<unsigned char>(code[0]);
    const std::string plain = PlainCode(n);
    if (IsSafeFunctionCode(static_cast<unsigned char>(plain[0]), static_cast<unsigned char>(plain[1]))) {
      ASSERT_EQ(code, plain) << "ordinal " << n;
    } else {
      ASSERT_GE(c1, 0x80) << "ordinal " << n;
      ++substitutes;
    }
    const std::string name = "$" + code;

    // The header as the Builder writes it and the loader reads it, between other lines.
    const std::string header = "FUNCTION " + name + " {a, b}";
    const auto headerLines = SplitAtCrLf("X\r\n" + header + "\r\nENDFUNC");
    ASSERT_EQ(headerLines.size(), 3u) << "ordinal " << n;
    ASSERT_EQ(LoadedHeaderName(headerLines[1]), name) << "ordinal " << n;

    // A call: the Builder's assignment pass keeps it, the line splits intact, the keyword is the name.
    std::string call = name + " \"a=b\", 1";
    RewriteAssignment(call, ',');
    ASSERT_EQ(call, name + " \"a=b\", 1") << "ordinal " << n;
    const auto callLines = SplitAtCrLf(call + "\r\n" + name + "\r\n" + name + "\nx");
    ASSERT_EQ(callLines.size(), 3u) << "ordinal " << n;
    ASSERT_EQ(StatementKeyword(callLines[0]), name) << "ordinal " << n;
    ASSERT_EQ(StatementKeyword(callLines[1]), name) << "ordinal " << n;

    // An assignment from a call becomes the call and a MOVX line.
    std::string assignment = "X =" + name + " 1";
    RewriteAssignment(assignment, ',');
    ASSERT_EQ(assignment, name + " 1\r\nMOVX X") << "ordinal " << n;
  }
  EXPECT_GT(substitutes, 0);
}

TEST(FunctionCode, SafeOrdinalsKeepTheirPlainCodes) {
  struct Case { int ordinal; std::string code; };
  const Case cases[] = {
      {1, std::string("\x00\x01", 2)},
      {10, std::string("\x00\x0A", 2)},  // LF alone splits nothing
      {97, std::string("\x00" "a", 2)},    // small letters compare exactly
      {300, std::string("\x01\x2C", 2)},
      {32767, std::string("\x7F\xFF", 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeFunctionCode(c.ordinal), c.code) << c.ordinal;
  for (int unsafe : {13, 32, 34, 61, 123, 0x0D0A, 0x2001, 0x3D41})
    EXPECT_GE(static_cast<unsigned char>(MakeFunctionCode(unsafe)[0]), 0x80) << unsafe;
}

TEST(FunctionCode, NamesKeepTheirCodeBytesWhenUpperCased) {
  EXPECT_EQ(UpperFunctionName(std::string("$\x00" "a", 3)), std::string("$\x00" "a", 3));
  EXPECT_EQ(UpperFunctionName("$ab rest"), "$ab REST");
  EXPECT_EQ(UpperFunctionName("main"), "MAIN");
  EXPECT_EQ(UpperFunctionName("$a"), "$a");
}

}  // namespace
}  // namespace zelta
