// The plain-text search engine of the Editor: finds, and optionally replaces, a text in the
// document's lines (code page 1251, one byte a character) under a set of options. It changes the
// lines it is given and tells its caller about every replacement, so that a window can mirror the
// same edits in its editing control.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// A place between characters: the line (from 0) and the character column in it (from 0).
struct TextPlace {
  size_t line = 0;
  size_t column = 0;
  auto operator<=>(const TextPlace&) const = default;
};

// The anchor stays where the selection began; the caret is where it ends.
struct TextSelection {
  TextPlace anchor;
  TextPlace caret;
  TextPlace Start() const { return anchor < caret ? anchor : caret; }
  TextPlace End() const { return anchor < caret ? caret : anchor; }
  bool Empty() const { return anchor == caret; }
  bool operator==(const TextSelection&) const = default;
};

struct SearchOptions {
  bool matchCase = false;     // letter case must match (otherwise the Latin and Cyrillic letters fold)
  bool wholeWord = false;     // no identifier character right before or after the match
  bool backwards = false;     // towards the start of the text
  bool entireScope = false;   // from the scope's edge instead of from the selection
  bool selectedOnly = false;  // the scope is the selection instead of the whole text
  bool replace = false;       // replace the match
  bool replaceAll = false;    // go on through every match of the scope
  bool prompt = false;        // ask before each replacement
};

// What the user answers for one match of a prompted replace.
enum class ReplaceAnswer { Skip, Replace, ReplaceAll, Cancel };

// A match never spans lines.
struct SearchMatch {
  TextPlace start;
  size_t length = 0;
  bool operator==(const SearchMatch&) const = default;
};

struct SearchRequest {
  std::string searchText;
  std::string replaceText;
  SearchOptions options;
  TextSelection selection;  // the editing control's selection (the caret alone when empty)
};

// Asked before each replacement of a prompted run.
using ReplacePrompt = std::function<ReplaceAnswer(const SearchMatch& match)>;
// Told about each replacement right after it was made in the lines.
using ReplaceObserver = std::function<void(const SearchMatch& replaced, std::string_view replacement)>;

struct SearchOutcome {
  size_t found = 0;         // the matches met: the one found, or every one replaced or skipped
  size_t replaced = 0;
  TextSelection selection;  // the selection afterwards (unchanged when nothing was found)
};

// Finds the search text in the lines from the selection (or from the scope's edge) in the
// options' direction. Without `replace` the first match is selected. With `replace` the match is
// replaced (after `prompt` answers, when the options ask for it), and with `replaceAll` the run
// goes on to the end of the scope; it stops at the first Cancel. An empty search text finds
// nothing. Places outside the lines are taken as the nearest place inside them.
SearchOutcome SearchAndReplace(std::vector<std::string>& lines, const SearchRequest& request,
                               const ReplacePrompt& prompt = {}, const ReplaceObserver& replaced = {});

// The Editor's answer for one match of a prompted replace: replacing a text by itself (exactly
// the same bytes) asks nothing and changes nothing; otherwise `ask` decides.
ReplaceAnswer AnswerReplacement(std::string_view searchText, std::string_view replaceText,
                                const std::function<ReplaceAnswer()>& ask);

// The text from one place to a later one, lines joined by LF.
std::string TextBetween(const std::vector<std::string>& lines, TextPlace from, TextPlace to);

// The document's text (lines joined by LF) as lines, and back.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace zelta
