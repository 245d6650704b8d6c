// The remembered texts, how a search run is set up from the settings, and the selection after a
// search that found nothing.
#include <gtest/gtest.h>

#include "editor/core/search_settings.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;
using History = std::vector<std::string>;

TEST(SearchHistory, MostRecentFirstDistinctAtMostTen) {
  struct Case {
    History before;
    std::string text;
    History after;
  };
  const Case cases[] = {
      {{}, "a", {"a"}},
      {{"a", "b"}, "c", {"c", "a", "b"}},
      {{"a", "b", "c"}, "b", {"b", "a", "c"}},
      {{"a", "b"}, "a", {"a", "b"}},
      {{"a", "b"}, "", {"a", "b"}},
      {{"abc"}, "ABC", {"ABC", "abc"}},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "11", {"11", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "10", {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RememberText(c.before, c.text), c.after) << c.text;
}

TEST(SearchHistory, TheEleventhDistinctTextDropsTheOldest) {
  History history;
  for (int i = 1; i <= 11; ++i) history = RememberText(history, "text " + std::to_string(i));
  ASSERT_EQ(history.size(), kSearchHistoryLimit);
  EXPECT_EQ(history.front(), "text 11");
  EXPECT_EQ(history.back(), "text 2");
}

TEST(SearchRunPlan, OptionsFollowTheSettings) {
  struct Case {
    const char* name;
    SearchSettings settings;
    bool replacing;
    bool backwards;
    SearchOptions options;
  };
  const Case cases[] = {
      {"Nothing set covers the whole text", {}, false, false, {.entireScope = true}},
      {"From the caret", {.searchFromCaret = true}, false, false, {}},
      {"Case", {.caseSensitive = true, .searchFromCaret = true}, false, false, {.matchCase = true}},
      {"Whole words", {.wholeWords = true, .searchFromCaret = true}, false, false, {.wholeWord = true}},
      {"Backwards as asked, not as set", {.backwards = true, .searchFromCaret = true}, false, false, {}},
      {"Backwards", {.searchFromCaret = true}, false, true, {.backwards = true}},
      {"Replacing prompts through every match", {.searchFromCaret = true}, true, false,
       {.replace = true, .replaceAll = true, .prompt = true}},
      {"Everything", {.caseSensitive = true, .wholeWords = true}, true, true,
       {.matchCase = true, .wholeWord = true, .backwards = true, .entireScope = true, .replace = true,
        .replaceAll = true, .prompt = true}},
  };
  for (const Case& c : cases) {
    const SearchRun run = PlanSearchRun(c.settings, c.replacing, c.backwards, std::nullopt);
    const SearchOptions& o = run.options;
    const SearchOptions& e = c.options;
    EXPECT_FALSE(run.askWholeText) << c.name;
    EXPECT_EQ(std::tie(o.matchCase, o.wholeWord, o.backwards, o.entireScope, o.selectedOnly, o.replace, o.replaceAll,
                       o.prompt),
              std::tie(e.matchCase, e.wholeWord, e.backwards, e.entireScope, e.selectedOnly, e.replace, e.replaceAll,
                       e.prompt))
        << c.name;
  }
}

TEST(SearchRunPlan, SelectedOnlyNeedsASelectionThatIsNotTheSearchText) {
  struct Case {
    std::optional<std::string> selected;
    bool ask;
  };
  const SearchSettings settings{.selectedOnly = true, .searchText = Cp("Привет")};
  const Case cases[] = {
      {std::nullopt, true},       {Cp("Привет"), true},         {Cp("ПРИВЕТ"), true},
      {Cp("привет"), true},       {Cp("Привет мир"), false},    {Cp("x\nПривет"), false},
  };
  for (const Case& c : cases) {
    const SearchRun run = PlanSearchRun(settings, false, false, c.selected);
    EXPECT_EQ(run.askWholeText, c.ask) << c.selected.value_or("(none)");
    EXPECT_EQ(run.options.selectedOnly, !c.ask) << c.selected.value_or("(none)");
  }
  const SearchRun notAsked = PlanSearchRun({.searchText = "a"}, false, false, std::nullopt);
  EXPECT_FALSE(notAsked.askWholeText);
  EXPECT_FALSE(notAsked.options.selectedOnly);
}

TEST(NothingFound, CollapsesTheSelectionTowardsTheSearch) {
  const TextSelection selection{{2, 5}, {1, 3}};
  EXPECT_EQ(SelectionAfterNothingFound(selection, false), (TextSelection{{2, 5}, {2, 5}}));
  EXPECT_EQ(SelectionAfterNothingFound(selection, true), (TextSelection{{1, 3}, {1, 3}}));
}

}  // namespace
}  // namespace zelta
