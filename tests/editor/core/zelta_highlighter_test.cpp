// The scanner: lines to tokens (text and kind), ranges, attributes and the keyword table.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/core/zelta_highlighter.h"

namespace zelta {
namespace {

using Tokens = std::vector<std::pair<std::string, TokenKind>>;
// Short aliases keep the expected token tables below compact; each one is the TokenKind it is
// initialised with.
constexpr TokenKind C = TokenKind::Comment, D = TokenKind::CompilerDir, F = TokenKind::Functioner,
                    I = TokenKind::Identifier, K = TokenKind::Key, O = TokenKind::Operator, S = TokenKind::Space,
                    Str = TokenKind::String, Y = TokenKind::Symbol;

// Scan drives the scanner in the order it needs: SetLine first, then the current token is read and
// Next advances until GetEol; the check inside confirms that each token's reported position and
// length select exactly its text from the line.
Tokens Scan(std::string_view line) {
  TSynZeltaSyn scanner;
  Tokens tokens;
  for (scanner.SetLine(line, 0); !scanner.GetEol(); scanner.Next()) {
    EXPECT_EQ(line.substr(scanner.GetTokenPos(), scanner.GetTokenLength()), scanner.GetToken());
    tokens.emplace_back(scanner.GetToken(), scanner.GetTokenKind());
  }
  return tokens;
}

struct ScanCase {
  std::string line;
  Tokens tokens;
};

class ScannerLines : public ::testing::TestWithParam<ScanCase> {};

// Each case compares the whole token sequence, so a token split or merged differently fails as
// much as a wrong kind.
TEST_P(ScannerLines, GivesTheTokensInOrder) { EXPECT_EQ(Scan(GetParam().line), GetParam().tokens); }

// Keywords match in any case but only as whole words ("fi", "iff" stay identifiers); a digit is
// never part of an identifier and each one is its own Symbol; "/" and "'" start a comment to the
// line end unless inside a string; an unclosed string runs to the end; "#" makes the whole rest a
// directive; "~" is a Symbol and the word after it an Operator; line breaks end comments,
// directives and strings and come out as Space; control bytes join whitespace; each byte above
// ASCII is a Symbol; a NUL byte ends the scan.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScannerLines,
    ::testing::Values(
        ScanCase{"function Main", {{"function", F}, {" ", S}, {"Main", I}}},
        ScanCase{"ENDFUNC", {{"ENDFUNC", F}}},
        ScanCase{"IF If if", {{"IF", K}, {" ", S}, {"If", K}, {" ", S}, {"if", K}}},
        ScanCase{"fi iff", {{"fi", I}, {" ", S}, {"iff", I}}},
        ScanCase{"x1", {{"x", I}, {"1", Y}}},
        ScanCase{"42", {{"4", Y}, {"2", Y}}},
        ScanCase{"my_var", {{"my_var", I}}},
        ScanCase{"write \"a/b\" /c", {{"write", K}, {" ", S}, {"\"a/b\"", Str}, {" ", S}, {"/c", C}}},
        ScanCase{"msg \"it's\" 'note", {{"msg", K}, {" ", S}, {"\"it's\"", Str}, {" ", S}, {"'note", C}}},
        ScanCase{"set a = \"open", {{"set", K}, {" ", S}, {"a", I}, {" ", S}, {"=", Y}, {" ", S}, {"\"open", Str}}},
        ScanCase{"#INCLUDE Dialogs.zti", {{"#INCLUDE Dialogs.zti", D}}},
        ScanCase{"a/b", {{"a", I}, {"/b", C}}},
        ScanCase{"x ~like y", {{"x", I}, {" ", S}, {"~", Y}, {"like", O}, {" ", S}, {"y", I}}},
        ScanCase{"~begins ~ends ~consists",
                 {{"~", Y}, {"begins", O}, {" ", S}, {"~", Y}, {"ends", O}, {" ", S}, {"~", Y}, {"consists", O}}},
        ScanCase{"\t \x01x", {{"\t \x01", S}, {"x", I}}},
        ScanCase{"a\r\nb\nc\rd", {{"a", I}, {"\r\n", S}, {"b", I}, {"\n", S}, {"c", I}, {"\r", S}, {"d", I}}},
        ScanCase{"#dir\r\n'c\n/d", {{"#dir", D}, {"\r\n", S}, {"'c", C}, {"\n", S}, {"/d", C}}},
        ScanCase{"\"s\ns\"", {{"\"s", Str}, {"\n", S}, {"s", I}, {"\"", Str}}},
        ScanCase{"\xEF\xF0\xE8\xE2\xE5\xF2 x", {{"\xEF", Y}, {"\xF0", Y}, {"\xE8", Y}, {"\xE2", Y}, {"\xE5", Y},
                                                {"\xF2", Y}, {" ", S}, {"x", I}}},
        ScanCase{"zzzzz if", {{"zzzzz", I}, {" ", S}, {"if", K}}},
        ScanCase{"a<>b&(c),", {{"a", I}, {"<", Y}, {">", Y}, {"b", I}, {"&", Y}, {"(", Y}, {"c", I}, {")", Y}, {",", Y}}},
        ScanCase{std::string("ab\0cd", 5), {{"ab", I}}},
        ScanCase{"", {}}));

// Each listed word must give a single token of its kind in lower and upper case, while words that
// are near keywords, longer than one or merely contain one must stay identifiers.
TEST(Scanner, EveryKeywordHasItsKindInAnyCase) {
  struct Word {
    const char* text;
    TokenKind kind;
  };
  const Word words[] = {
      {"if", K},     {"io", K},      {"mid", K},     {"read", K},   {"len", K},      {"to", K},     {"rnd", K},
      {"like", O},   {"endif", K},   {"for", K},     {"msg", K},    {"halt", K},     {"var", K},    {"ends", O},
      {"left", K},   {"set", K},     {"use", K},     {"init", K},   {"run", K},      {"menu", K},   {"begins", O},
      {"exit", K},   {"step", K},    {"pause", K},   {"right", K},  {"public", K},   {"next", K},   {"endfunc", F},
      {"write", K},  {"input", K},   {"stroff", K},  {"stron", K},  {"return", K},   {"function", F},
      {"terminate", K}, {"consists", O}, {"xpstyle", K}};
  for (const Word& word : words) {
    std::string upper = word.text;
    // Subtracting 32 upper-cases an ASCII lowercase letter, and every listed word is letters only,
    // so no other character is touched.
    for (char& c : upper) c = static_cast<char>(c - 32);
    EXPECT_EQ(Scan(word.text), (Tokens{{word.text, word.kind}})) << word.text;
    EXPECT_EQ(Scan(upper), (Tokens{{upper, word.kind}})) << upper;
  }
  // "ifs", "haltx" and "functions" show the match needs the whole word, not a keyword prefix.
  for (const char* notKeyword : {"inc", "dec", "msgbox", "beep", "delay", "ifs", "haltx", "functions"}) {
    EXPECT_EQ(Scan(notKeyword), (Tokens{{notKeyword, I}})) << notKeyword;
  }
}

// SetRange(4) before SetLine shows that an earlier range does not carry over: after the first
// token the range reflects only that token (1 for "/", 2 for "'", 3 for "#", 4 for an unclosed
// string, 0 for a closed string or an identifier), and it is back to 0 once the line end is
// reached.
TEST(Scanner, RangeMarksTheConstructJustScannedAndResetsAtEveryToken) {
  struct Case {
    const char* line;
    int rangeAfterFirstToken;
  };
  for (const Case& c : {Case{"/c", 1}, Case{"'c", 2}, Case{"#d", 3}, Case{"\"open", 4}, Case{"\"closed\"", 0},
                        Case{"x", 0}}) {
    TSynZeltaSyn scanner;
    scanner.SetRange(4);
    scanner.SetLine(c.line, 0);
    EXPECT_EQ(scanner.GetRange(), c.rangeAfterFirstToken) << c.line;
    scanner.Next();
    EXPECT_TRUE(scanner.GetEol());
    EXPECT_EQ(scanner.GetRange(), 0);
  }
}

// Letters map to 1 to 26 whatever their case, and "_" maps to 31.
TEST(Scanner, CharacterTables) {
  EXPECT_EQ(TSynZeltaSyn::CharValue('A'), 1);
  EXPECT_EQ(TSynZeltaSyn::CharValue('a'), 1);
  EXPECT_EQ(TSynZeltaSyn::CharValue('Z'), 26);
  EXPECT_EQ(TSynZeltaSyn::CharValue('z'), 26);
  EXPECT_EQ(TSynZeltaSyn::CharValue('_'), 31);
  int identifierCount = 0;
  for (int c = 0; c < 256; ++c) {
    const bool identifier = TSynZeltaSyn::IsIdentifierChar(static_cast<unsigned char>(c));
    identifierCount += identifier;
    if (!identifier) {
      // Every byte that is no identifier character must map to 0, so CharValue is nonzero only
      // inside identifiers.
      EXPECT_EQ(TSynZeltaSyn::CharValue(static_cast<unsigned char>(c)), 0) << c;
    }
  }
  // 53 fits 26 capital letters, 26 small letters and "_", with no digits, which agrees with "x1"
  // splitting into an identifier and a Symbol.
  EXPECT_EQ(identifierCount, 53);
}

// Symbol shares the Identifier display name; an empty foreground leaves the colour unset.
TEST(Scanner, AttributesOfTheKinds) {
  struct Case {
    TokenKind kind;
    const char* displayName;
    bool bold, italic;
    std::optional<std::uint32_t> foreground;
  };
  const Case cases[] = {{C, "Comment", false, true, 0x000080},      {D, "CompilerDir", false, false, 0x008000},
                        {F, "Functioner", true, false, 0x008000},   {I, "Identifier", false, false, std::nullopt},
                        {K, "Reserved Word", true, false, std::nullopt}, {O, "Operator", false, false, 0x000080},
                        {S, "Space", false, false, std::nullopt},   {Str, "String", false, false, 0x0000FF},
                        {Y, "Identifier", false, false, std::nullopt}};
  for (const Case& c : cases) {
    // ASSERT stops the loop on a null attribute, so the dereferences below are never reached with
    // one.
    const HighlightAttribute* attribute = AttributeOfKind(c.kind);
    ASSERT_NE(attribute, nullptr);
    EXPECT_STREQ(attribute->displayName, c.displayName);
    EXPECT_EQ(attribute->bold, c.bold) << c.displayName;
    EXPECT_EQ(attribute->italic, c.italic) << c.displayName;
    EXPECT_EQ(attribute->foreground, c.foreground) << c.displayName;
  }
  // LineEnd has no attribute, and of the default roles only Keyword and Whitespace map to one,
  // identified by property name.
  EXPECT_EQ(AttributeOfKind(TokenKind::LineEnd), nullptr);
  EXPECT_STREQ(TSynZeltaSyn::GetDefaultAttribute(DefaultRole::Keyword)->propertyName, "KeyAttri");
  EXPECT_STREQ(TSynZeltaSyn::GetDefaultAttribute(DefaultRole::Whitespace)->propertyName, "SpaceAttri");
  EXPECT_EQ(TSynZeltaSyn::GetDefaultAttribute(DefaultRole::Other), nullptr);
}

}  // namespace
}  // namespace zelta
