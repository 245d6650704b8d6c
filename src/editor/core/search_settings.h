// The search settings that the Editor remembers between searches, the rule of the remembered
// texts, and how a search run is set up from them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/text_search.h"

namespace zelta {

// The remembered texts of a search or replace box: most recent first, distinct, at most ten.
inline constexpr size_t kSearchHistoryLimit = 10;

// Everything false or empty at start.
struct SearchSettings {
  bool backwards = false;
  bool caseSensitive = false;
  bool fromCursor = false;  // the dialog's choice
  bool selectedOnly = false;
  bool wholeWords = false;
  std::string searchText = {};
  std::vector<std::string> searchHistory = {};
  std::string replaceText = {};
  std::vector<std::string> replaceHistory = {};
  bool searchFromCaret = false;  // false: the next search covers the whole text
};

// The history with `text` at its top (moved there when it was already in it), cut to the limit.
// An empty text leaves the history as it is.
std::vector<std::string> RememberText(std::vector<std::string> history, const std::string& text);

// The options of one run, and whether the user must first be asked to search the whole text
// because the search is to stay inside a selection that is missing or is just the search text.
struct SearchRun {
  SearchOptions options;
  bool askWholeText = false;
};

// `selectedText` is the selection's text, nothing when there is no selection. The selected text
// counts as the search text whatever the case of its Latin and Cyrillic letters.
SearchRun PlanSearchRun(const SearchSettings& settings, bool replacing, bool backwards,
                        const std::optional<std::string>& selectedText);

// The selection after a search that found nothing: collapsed to its end (forwards) or to its start
// (backwards), the caret there.
TextSelection SelectionAfterNothingFound(const TextSelection& selection, bool backwards);

}  // namespace zelta
