/*
 * Keeps the remembered texts and turns the remembered settings into one run's options.
 */
#include "editor/core/search_settings.h"

#include "text/cp1251_case.h"

namespace zelta {

std::vector<std::string> RememberText(std::vector<std::string> history, const std::string& text) {
  if (text.empty()) return history;
  // For example, history [b, a, c] with a gives [a, b, c].
  std::erase(history, text);
  history.insert(history.begin(), text);
  if (history.size() > kSearchHistoryLimit) history.resize(kSearchHistoryLimit);
  return history;
}

SearchRun PlanSearchRun(const SearchSettings& settings, bool replacing, bool backwards,
                        const std::optional<std::string>& selectedText) {
  SearchRun run;
  SearchOptions& options = run.options;
  // Replacing turns on replace, replace all and prompting together.
  options.replace = options.replaceAll = options.prompt = replacing;
  options.backwards = backwards;
  options.matchCase = settings.caseSensitive;
  // Uses searchFromCaret, not the dialog's fromCursor choice.
  options.entireScope = !settings.searchFromCaret;
  if (settings.selectedOnly) {
    // With no selection, or one that is just the search text, selectedOnly stays off and the user
    // is asked first.
    run.askWholeText = !selectedText || EqualsIgnoringCase(*selectedText, settings.searchText);
    options.selectedOnly = !run.askWholeText;
  }
  options.wholeWord = settings.wholeWords;
  return run;
}

TextSelection SelectionAfterNothingFound(const TextSelection& selection, bool backwards) {
  const TextPlace place = backwards ? selection.Start() : selection.End();
  return {place, place};
}

}  // namespace zelta
