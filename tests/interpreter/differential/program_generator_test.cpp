/*
 * Checks that GenerateProgram depends only on its seed, that different seeds give different
 * sources, and that each source is code page 1251 text in lines ended by CR LF. The last test
 * draws 300 programs and searches them for every construct in a list, for both regional formats,
 * for lower-case keywords and for one long chain of unquoted "&". MostPiecesOnALine counts the
 * chains for that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "program_generator.h"
#include "text/cp1251_case.h"
#include "text/cp1251_codec.h"

namespace zelta::differential {
namespace {

TEST(ProgramGeneratorTest, ASeedDrawsTheSameProgramEveryTime) {
  // The list includes the edge seeds 0 and UINT64_MAX.
  for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{20261213}, UINT64_MAX}) {
    const GeneratedProgram first = GenerateProgram(seed);
    const GeneratedProgram again = GenerateProgram(seed);
    EXPECT_EQ(first.seed, seed);
    EXPECT_EQ(first.source, again.source) << seed;
    EXPECT_EQ(first.consoleInput, again.consoleInput) << seed;
    EXPECT_EQ(first.decimalComma, again.decimalComma) << seed;
  }
}

TEST(ProgramGeneratorTest, SeedsDrawDifferentPrograms) {
  std::set<std::string> sources;
  // Any two equal sources among seeds 0 to 49 would leave fewer than 50 in the set.
  for (uint64_t seed = 0; seed < 50; ++seed) sources.insert(GenerateProgram(seed).source);
  EXPECT_EQ(sources.size(), 50u);
}

TEST(ProgramGeneratorTest, ProgramsAreLinesOfCodePage1251EndedByCrLf) {
  for (uint64_t seed = 0; seed < 50; ++seed) {
    const std::string& source = GenerateProgram(seed).source;
    ASSERT_GE(source.size(), 2u);
    EXPECT_EQ(source.substr(source.size() - 2), "\r\n") << seed;
    // The check on the last two bytes covers only the final LF, so this loop walks every other LF
    // as well.
    for (size_t at = source.find('\n'); at != std::string::npos; at = source.find('\n', at + 1))
      ASSERT_EQ(source[at - 1], '\r') << seed << " at " << at;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(source)), source) << seed;
  }
}

// The largest number of "&" outside quotes on one line.
size_t MostPiecesOnALine(std::string_view source) {
  size_t most = 0;
  // Starts at 1 because a line with no "&" is one piece. For WRITE "a&b" & X, the "&" inside
  // quotes is skipped and the other one gives 2.
  size_t pieces = 1;
  bool quoted = false;
  for (const char c : source) {
    if (c == '"') quoted = !quoted;
    if (c == '&' && !quoted) ++pieces;
    if (c == '\n') {
      most = std::max(most, pieces);
      pieces = 1;
      // Quoting starts afresh on each line, so an unbalanced quote never carries over. Only lines
      // ended by LF are counted into most.
      quoted = false;
    }
  }
  return most;
}

// What a cache could get wrong, each found in some of a few hundred programs.
TEST(ProgramGeneratorTest, ProgramsReachWhatCachesCouldGetWrong) {
  const std::string_view wanted[] = {
      "FOR ", "NEXT ", "IF ", "ENDIF", "STRON", "STROFF", "COM \"VAR V\"", "PUBLIC ", "VAR ", "SET ", " = ",
      "INC ", "DEC ", "LEFT ", "RIGHT ", "MID ", "LEN ", "MOVX ", "RETURN ", "EXIT", "READ ", "INPUT ", "MSGBOX ",
      "MENU ", "MSG ", "TERMINATE", "PAUSE", "\"FILE\"", "OUT.TXT", "GROW", "FUNCTION ZF1", "FUNCTION ZF4",
      "XCR", "LFA", "TABX", "HALF", "ACRLF", "NEWLINEZ", "DLGCANCELQ", "APPPATHW", "ЖАБ", "BEGINS", "LIKE", "\"1,5\""};
  std::string everything;
  bool comma = false;
  bool point = false;
  bool lowerCase = false;
  size_t mostPieces = 0;
  for (uint64_t seed = 0; seed < 300; ++seed) {
    const GeneratedProgram program = GenerateProgram(seed);
    everything += ToUpper(program.source);
    (program.decimalComma ? comma : point) = true;
    // Checked on the source as generated, before upper-casing.
    lowerCase = lowerCase || program.source.find("write ") != std::string::npos;
    mostPieces = std::max(mostPieces, MostPiecesOnALine(program.source));
  }
  for (const std::string_view text : wanted)
    EXPECT_NE(everything.find(ToUpper(Utf8ToCp1251(text))), std::string::npos) << text;
  EXPECT_TRUE(comma && point);
  EXPECT_TRUE(lowerCase);
  EXPECT_GT(mostPieces, 50u);
}

}  // namespace
}  // namespace zelta::differential
