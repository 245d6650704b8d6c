// The search engine: each option alone and combined, the scope and the starting place, whole
// words, letter case (Cyrillic included), and the answers of a prompted replace.
#include <gtest/gtest.h>

#include <deque>

#include "editor/core/text_search.h"
#include "support/temp_folder.h"
#include "text/cp1251_case.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;
using A = ReplaceAnswer;

// A document written with its selection marked: "[" the anchor, "]" the caret, "|" both.
struct Marked {
  std::vector<std::string> lines;  // code page 1251
  TextSelection selection;
};

Marked Parse(std::string_view utf8) {
  Marked marked;
  marked.lines.emplace_back();
  for (const char c : Cp(utf8)) {
    const TextPlace here{marked.lines.size() - 1, marked.lines.back().size()};
    if (c == '\n') {
      marked.lines.emplace_back();
    } else if (c == '[' || c == '|') {
      marked.selection.anchor = here;
      if (c == '|') marked.selection.caret = here;
    } else if (c == ']') {
      marked.selection.caret = here;
    } else {
      marked.lines.back() += c;
    }
  }
  return marked;
}

bool EqualsAt(const std::vector<std::string>& lines, const SearchMatch& match, const std::string& text) {
  return EqualsIgnoringCase(lines[match.start.line].substr(match.start.column, match.length), text);
}

std::string Render(const std::vector<std::string>& lines, const TextSelection& selection) {
  std::string text;
  for (size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) text += '\n';
    for (size_t column = 0; column <= lines[line].size(); ++column) {
      const TextPlace here{line, column};
      if (selection.Empty() && here == selection.caret) {
        text += '|';
      } else if (here == selection.anchor) {
        text += '[';
      } else if (here == selection.caret) {
        text += ']';
      }
      if (column < lines[line].size()) text += lines[line][column];
    }
  }
  return Cp1251ToUtf8(text);
}

struct SearchCase {
  const char* name;
  const char* before;  // the document and its selection
  const char* search;
  SearchOptions options;
  const char* after;  // the document and its selection afterwards
  size_t found;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class SearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchCases, SelectTheMatchOrLeaveTheSelection) {
  const SearchCase& c = GetParam();
  Marked document = Parse(c.before);
  const SearchOutcome outcome =
      SearchAndReplace(document.lines, {Cp(c.search), "", c.options, document.selection});
  EXPECT_EQ(Render(document.lines, outcome.selection), c.after);
  EXPECT_EQ(outcome.found, c.found);
  EXPECT_EQ(outcome.replaced, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SearchCases,
    ::testing::Values(
        SearchCase{"FromTheCaretForwards", "ab a|b ab", "ab", {}, "ab ab [ab]", 1},
        SearchCase{"FromTheSelectionsEndSoTheSelectedMatchIsNotFoundAgain", "x [ab] ab", "ab", {}, "x ab [ab]", 1},
        SearchCase{"ForwardsNothingAfterTheCaret", "ab ab|", "ab", {}, "ab ab|", 0},
        SearchCase{"EntireScopeStartsAtTheTop", "ab ab|", "ab", {.entireScope = true}, "[ab] ab", 1},
        SearchCase{"BackwardsFromTheCaret", "ab ab a|b", "ab", {.backwards = true}, "ab ]ab[ ab", 1},
        SearchCase{"BackwardsFromTheSelectionsStart", "ab [ab] x", "ab", {.backwards = true}, "]ab[ ab x", 1},
        SearchCase{"BackwardsEntireScopeStartsAtTheEnd", "|ab ab", "ab", {.backwards = true, .entireScope = true},
                   "ab ]ab[", 1},
        SearchCase{"OverLines", "|x\ny\nz ab", "ab", {}, "x\ny\nz [ab]", 1},
        SearchCase{"BackwardsOverLines", "ab\ny\nz|", "ab", {.backwards = true}, "]ab[\ny\nz", 1},
        SearchCase{"CaseFoldsWithoutMatchCase", "|x AB", "ab", {}, "x [AB]", 1},
        SearchCase{"MatchCase", "|AB ab", "ab", {.matchCase = true}, "AB [ab]", 1},
        SearchCase{"MatchCaseFindsNothing", "|AB", "ab", {.matchCase = true}, "|AB", 0},
        SearchCase{"CyrillicCaseFolds", "|x ПРИВЕТ", "Привет", {}, "x [ПРИВЕТ]", 1},
        SearchCase{"CyrillicYoFolds", "|x ЁЖ", "ёж", {}, "x [ЁЖ]", 1},
        SearchCase{"CyrillicMatchCase", "|ПРИВЕТ привет", "привет", {.matchCase = true}, "ПРИВЕТ [привет]", 1},
        SearchCase{"WholeWordSkipsAPartOfAWord", "|abc_x xabc abc", "abc", {.wholeWord = true}, "abc_x xabc [abc]", 1},
        SearchCase{"WholeWordAtTheLineStart", "x|\nabc y", "abc", {.wholeWord = true}, "x\n[abc] y", 1},
        SearchCase{"WholeWordAtTheLineEnd", "|abcd\nx abc", "abc", {.wholeWord = true}, "abcd\nx [abc]", 1},
        SearchCase{"WholeWordEndsAtADigitAsTheHighlighterDoes", "|abc1", "abc", {.wholeWord = true}, "[abc]1", 1},
        SearchCase{"WholeWordBackwardsSkipsAPartOfAWord", "abc abcx|", "abc", {.wholeWord = true, .backwards = true},
                   "]abc[ abcx", 1},
        SearchCase{"WholeWordWithCaseAndScope", "ABC Abc| abc", "abc",
                   {.matchCase = true, .wholeWord = true, .entireScope = true}, "ABC Abc [abc]", 1},
        SearchCase{"SelectedOnlyFromTheSelectionsStart", "ab [x ab ab] ab", "ab", {.selectedOnly = true},
                   "ab x [ab] ab ab", 1},
        SearchCase{"SelectedOnlyBackwardsFromTheSelectionsEnd", "ab ]x ab ab[ ab", "ab",
                   {.backwards = true, .selectedOnly = true}, "ab x ab ]ab[ ab", 1},
        SearchCase{"SelectedOnlyMatchMustEndInside", "x [a]b", "ab", {.selectedOnly = true}, "x [a]b", 0},
        SearchCase{"SelectedOnlyOverLines", "ab\nx[y\nz ab]\nab", "ab", {.selectedOnly = true}, "ab\nxy\nz [ab]\nab", 1},
        SearchCase{"EmptySearchTextFindsNothing", "ab|", "", {.entireScope = true}, "ab|", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SearchEngine, PlacesOutsideTheLinesAreTakenAtTheNearestPlace) {
  std::vector<std::string> lines = {"ab", "ab"};
  const TextSelection far{{7, 30}, {9, 99}};
  const SearchOutcome backwards = SearchAndReplace(lines, {"ab", "", {.backwards = true}, far});
  EXPECT_EQ(Render(lines, backwards.selection), "ab\n]ab[");
  const SearchOutcome forwards = SearchAndReplace(lines, {"ab", "", {}, far});
  EXPECT_EQ(forwards.found, 0u);
}

struct ReplaceCase {
  const char* name;
  const char* before;
  const char* search;
  const char* replace;
  SearchOptions options;
  std::vector<ReplaceAnswer> answers;  // in turn, for a prompted run
  const char* after;
  size_t found;
  size_t replaced;
  size_t asked;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class ReplaceCases : public ::testing::TestWithParam<ReplaceCase> {};

constexpr SearchOptions kPrompted{.entireScope = true, .replace = true, .replaceAll = true, .prompt = true};
constexpr SearchOptions kAll{.entireScope = true, .replace = true, .replaceAll = true};

TEST_P(ReplaceCases, ReplaceAsAnswered) {
  const ReplaceCase& c = GetParam();
  Marked document = Parse(c.before);
  std::deque<ReplaceAnswer> answers(c.answers.begin(), c.answers.end());
  size_t asked = 0;
  const ReplacePrompt prompt = [&](const SearchMatch& match) {
    ++asked;
    EXPECT_TRUE(EqualsAt(document.lines, match, Cp(c.search))) << "asked about a place that does not match";
    if (answers.empty()) return A::Cancel;
    const ReplaceAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  };
  const SearchOutcome outcome =
      SearchAndReplace(document.lines, {Cp(c.search), Cp(c.replace), c.options, document.selection}, prompt);
  EXPECT_EQ(Render(document.lines, outcome.selection), c.after);
  EXPECT_EQ(outcome.found, c.found);
  EXPECT_EQ(outcome.replaced, c.replaced);
  EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReplaceCases,
    ::testing::Values(
        ReplaceCase{"ReplaceSkipReplace", "a a a|", "a", "b", kPrompted, {A::Replace, A::Skip, A::Replace}, "b a b|", 3,
                    2, 3},
        ReplaceCase{"SkipThenReplaceAllAsksNoMore", "a a a|", "a", "b", kPrompted, {A::Skip, A::ReplaceAll}, "a b b|", 3,
                    2, 2},
        ReplaceCase{"ReplaceAllAtOnce", "|a a a", "a", "b", kPrompted, {A::ReplaceAll}, "b b b|", 3, 3, 1},
        ReplaceCase{"CancelStopsWithTheMatchSelected", "a a a|", "a", "b", kPrompted, {A::Replace, A::Cancel},
                    "b [a] a", 2, 1, 2},
        ReplaceCase{"SkipEverythingLeavesTheLastMatchSelected", "a a|", "a", "b", kPrompted, {A::Skip, A::Skip},
                    "a [a]", 2, 0, 2},
        ReplaceCase{"WithoutPromptEveryMatch", "a\na a|", "a", "xy", kAll, {}, "xy\nxy xy|", 3, 3, 0},
        ReplaceCase{"BackwardsEndsAtTheFirstReplaced", "a a a|", "a", "bb",
                    {.backwards = true, .entireScope = true, .replace = true, .replaceAll = true}, {}, "|bb bb bb", 3, 3,
                    0},
        ReplaceCase{"FromTheCaretOnly", "a a| a", "a", "b", {.replace = true, .replaceAll = true}, {}, "a a b|", 1, 1, 0},
        ReplaceCase{"OneReplaceWithoutReplaceAll", "|a a", "a", "b", {.replace = true}, {}, "b| a", 1, 1, 0},
        ReplaceCase{"ReplacementHoldingTheSearchText", "|a a", "a", "aa", kAll, {}, "aa aa|", 2, 2, 0},
        ReplaceCase{"EmptyReplacement", "|aaa", "a", "", kAll, {}, "|", 3, 3, 0},
        ReplaceCase{"MatchesDoNotOverlap", "|aaa", "aa", "b", kAll, {}, "b|a", 1, 1, 0},
        ReplaceCase{"WholeWordsAtLineEnds", "|abc\nxabc abc\nabc", "abc", "X", {.wholeWord = true, .entireScope = true,
                    .replace = true, .replaceAll = true}, {}, "X\nxabc X\nX|", 3, 3, 0},
        ReplaceCase{"CyrillicCaseFolds", "|Привет ПРИВЕТ", "привет", "мир", kAll, {}, "мир мир|", 2, 2, 0},
        ReplaceCase{"InsideTheSelectionWhichMovesWithTheText", "a [a a] a", "a", "bcd",
                    {.selectedOnly = true, .replace = true, .replaceAll = true}, {}, "a bcd bcd| a", 2, 2, 0},
        ReplaceCase{"ShrinkingTheSelectionsLastLine", "a[b\nab ab]ab", "ab", "x",
                    {.selectedOnly = true, .replace = true, .replaceAll = true}, {}, "ab\nx x|ab", 2, 2, 0},
        ReplaceCase{"NothingFound", "x|", "a", "b", kPrompted, {}, "x|", 0, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SearchEngine, TheObserverSeesEveryReplacementAsMade) {
  std::vector<std::string> lines = {"ab ab", "x", "ab"};
  std::vector<std::string> mirror = lines;
  const SearchOutcome outcome =
      SearchAndReplace(lines, {"ab", "Long", kAll, {}}, {}, [&](const SearchMatch& match, std::string_view text) {
        EXPECT_EQ(mirror[match.start.line].substr(match.start.column, match.length), "ab");
        mirror[match.start.line].replace(match.start.column, match.length, text);
      });
  EXPECT_EQ(outcome.replaced, 3u);
  EXPECT_EQ(mirror, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"Long Long", "x", "Long"}));
}

TEST(ReplaceConfirmation, ReplacingATextByItselfAsksNothing) {
  int asked = 0;
  const auto ask = [&] {
    ++asked;
    return A::Replace;
  };
  EXPECT_EQ(AnswerReplacement("abc", "abc", ask), A::Skip);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(AnswerReplacement("abc", "ABC", ask), A::Replace) << "another case is another text";
  EXPECT_EQ(asked, 1);
}

TEST(ReplaceConfirmation, ReplacingATextByItselfChangesNothing) {
  Marked document = Parse("|ab AB ab");
  const std::vector<std::string> before = document.lines;
  int asked = 0;
  const ReplacePrompt prompt = [&](const SearchMatch&) {
    return AnswerReplacement("ab", "ab", [&] {
      ++asked;
      return A::Replace;
    });
  };
  const SearchOutcome outcome = SearchAndReplace(document.lines, {"ab", "ab", kPrompted, document.selection}, prompt);
  EXPECT_EQ(document.lines, before);
  EXPECT_EQ(outcome.replaced, 0u);
  EXPECT_EQ(outcome.found, 3u);
  EXPECT_EQ(asked, 0);
}

TEST(DocumentLines, TextBetweenTwoPlaces) {
  const std::vector<std::string> lines = {"abc", "", "de"};
  const struct {
    TextPlace from;
    TextPlace to;
    std::string text;
  } cases[] = {
      {{0, 1}, {0, 3}, "bc"}, {{0, 2}, {2, 1}, "c\n\nd"}, {{1, 0}, {1, 0}, ""}, {{0, 0}, {2, 9}, "abc\n\nde"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextBetween(lines, c.from, c.to), c.text) << c.text;
}

TEST(DocumentLines, SplitAndJoinAtLineFeeds) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {""}}, {"a", {"a"}}, {"a\nb", {"a", "b"}}, {"a\n", {"a", ""}}, {"\n\n", {"", "", ""}}};
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(SplitLines(text), lines) << text;
    EXPECT_EQ(JoinLines(lines), text);
  }
}

}  // namespace
}  // namespace zelta
