/*
 * Finds, and optionally replaces, a text in a vector of lines, one line at a time, because a match
 * never crosses a line break. SearchAndReplace builds a Searcher around the caller's lines and
 * request. Run fixes the scope and the start place, then loops over NextMatch or PreviousMatch,
 * which narrow each line to a column range and pass it to FindForward or FindBackward.
 * Replacements edit the lines in place, shift the scope's end and are reported to the observer.
 * The free functions copy text between two places and convert between one LF-joined string and
 * lines.
 */
#include "editor/core/text_search.h"

#include <algorithm>
#include <optional>

#include "editor/core/zelta_highlighter.h"
#include "text/cp1251_case.h"

namespace zelta {
namespace {

// The stretch a match must lie in, from begin to end in text order; Replace moves end when its
// line changes length.
struct Scope {
  TextPlace begin;
  TextPlace end;
};

class Searcher {
 public:
  // Keeps references to the caller's lines and request, so it lives only as long as the
  // SearchAndReplace call that makes it; scope_ is set only by Run.
  Searcher(std::vector<std::string>& lines, const SearchRequest& request)
      : lines_(lines), request_(request), options_(request.options) {}

  SearchOutcome Run(const ReplacePrompt& prompt, const ReplaceObserver& observer);

 private:
  TextPlace Clamp(TextPlace place) const;
  Scope ScopeOfSearch() const;
  TextPlace StartPlace() const;
  bool SameChar(char a, char b) const;
  bool IsWholeWord(const std::string& line, size_t column) const;
  std::optional<size_t> FindForward(const std::string& line, size_t from, size_t limit) const;
  std::optional<size_t> FindBackward(const std::string& line, size_t from, size_t limit) const;
  std::optional<SearchMatch> NextMatch(TextPlace from) const;
  std::optional<SearchMatch> PreviousMatch(TextPlace before) const;
  void Replace(const SearchMatch& match, const ReplaceObserver& observer);
  TextSelection Selected(const SearchMatch& match) const;

  std::vector<std::string>& lines_;
  const SearchRequest& request_;
  const SearchOptions options_;
  Scope scope_;
};

// Needs at least one line. A line past the last gives the end of the text: {7, 3} over two lines
// of lengths 4 and 6 gives {1, 6}. Otherwise only the column is cut to its line's length.
TextPlace Searcher::Clamp(TextPlace place) const {
  if (place.line >= lines_.size()) return {lines_.size() - 1, lines_.back().size()};
  place.column = std::min(place.column, lines_[place.line].size());
  return place;
}

Scope Searcher::ScopeOfSearch() const {
  // With selectedOnly the scope is the clamped selection; an empty selection gives an empty scope,
  // in which a non-empty text is never found.
  if (options_.selectedOnly) return {Clamp(request_.selection.Start()), Clamp(request_.selection.End())};
  return {{0, 0}, {lines_.size() - 1, lines_.back().size()}};
}

// A search of the selection, or of the entire scope, starts at the scope's edge; otherwise it
// starts past the selection, so that the match already selected is not found again.
TextPlace Searcher::StartPlace() const {
  if (options_.selectedOnly || options_.entireScope) return options_.backwards ? scope_.end : scope_.begin;
  return Clamp(options_.backwards ? request_.selection.Start() : request_.selection.End());
}

// Without matchCase both bytes pass through UpperChar first, so any case difference that UpperChar
// folds is ignored.
bool Searcher::SameChar(char a, char b) const { return options_.matchCase ? a == b : UpperChar(a) == UpperChar(b); }

// Checks the byte just before the match and the byte just after it against the highlighter's
// identifier table, with a line edge counting as open. Searching "if" in "endif x" finds column 3,
// which the "d" before it rejects; digits are not in that table, so "if" in "if2" passes.
bool Searcher::IsWholeWord(const std::string& line, size_t column) const {
  const size_t end = column + request_.searchText.size();
  const bool openBefore = column == 0 || !TSynZeltaSyn::IsIdentifierChar(static_cast<unsigned char>(line[column - 1]));
  const bool openAfter = end == line.size() || !TSynZeltaSyn::IsIdentifierChar(static_cast<unsigned char>(line[end]));
  return openBefore && openAfter;
}

// The first column c with from <= c and c + length <= limit where the text matches.
std::optional<size_t> Searcher::FindForward(const std::string& line, size_t from, size_t limit) const {
  const std::string& text = request_.searchText;
  const auto stop = line.begin() + static_cast<std::ptrdiff_t>(limit);
  for (auto at = line.begin() + static_cast<std::ptrdiff_t>(from);;) {
    // std::search returns stop when no full copy of the text fits in [at, stop), so a match never
    // runs past limit.
    at = std::search(at, stop, text.begin(), text.end(), [this](char a, char b) { return SameChar(a, b); });
    if (at == stop) return std::nullopt;
    const auto column = static_cast<size_t>(at - line.begin());
    if (!options_.wholeWord || IsWholeWord(line, column)) return column;
    // A rejected match moves on by one byte, not by its length, so a candidate overlapping the
    // rejected one is still tried.
    ++at;
  }
}

// The last column c with from <= c and c + length <= limit where the text matches.
std::optional<size_t> Searcher::FindBackward(const std::string& line, size_t from, size_t limit) const {
  const std::string& text = request_.searchText;
  const auto first = line.begin() + static_cast<std::ptrdiff_t>(from);
  for (auto stop = line.begin() + static_cast<std::ptrdiff_t>(limit);;) {
    // find_end gives the last full copy in [first, stop), or stop when there is none.
    const auto at = std::find_end(first, stop, text.begin(), text.end(), [this](char a, char b) { return SameChar(a, b); });
    if (at == stop) return std::nullopt;
    const auto column = static_cast<size_t>(at - line.begin());
    if (!options_.wholeWord || IsWholeWord(line, column)) return column;
    // Pulling stop back to at + length - 1 rules out the rejected start and every later one but
    // keeps all earlier starts, overlapping ones included: "aa" rejected at column 2 of "aaaa"
    // leaves stop at 3, and column 1 is tried next.
    stop = at + static_cast<std::ptrdiff_t>(text.size()) - 1;
  }
}

std::optional<SearchMatch> Searcher::NextMatch(TextPlace from) const {
  // Only from's own line is cut at from.column and only the scope's last line at its end column;
  // the lines between are searched whole. A from past the scope's last line finds nothing.
  for (size_t line = from.line; line <= scope_.end.line; ++line) {
    const std::string& text = lines_[line];
    const size_t start = line == from.line ? from.column : 0;
    const size_t limit = line == scope_.end.line ? scope_.end.column : text.size();
    // start passes limit when from lies beyond the scope's end on the same line.
    if (start > limit) continue;
    if (const auto column = FindForward(text, start, limit)) return SearchMatch{{line, *column}, request_.searchText.size()};
  }
  return std::nullopt;
}

std::optional<SearchMatch> Searcher::PreviousMatch(TextPlace before) const {
  for (size_t line = before.line + 1; line-- > scope_.begin.line;) {
    const std::string& text = lines_[line];
    const size_t limit = line == before.line ? before.column : text.size();
    const size_t start = line == scope_.begin.line ? scope_.begin.column : 0;
    if (start > limit) continue;
    if (const auto column = FindBackward(text, start, limit)) return SearchMatch{{line, *column}, request_.searchText.size()};
  }
  return std::nullopt;
}

void Searcher::Replace(const SearchMatch& match, const ReplaceObserver& observer) {
  const std::string& replacement = request_.replaceText;
  // When the scope's end lies on this line past the match, it shifts by the change in length: end
  // column 20, a 3-byte match at column 5 and a 7-byte replacement give 24, so the rest of that
  // line stays inside the scope.
  lines_[match.start.line].replace(match.start.column, match.length, replacement);
  // The scope's end moves with the text of its line.
  if (scope_.end.line == match.start.line && scope_.end.column >= match.start.column + match.length)
    scope_.end.column = scope_.end.column - match.length + replacement.size();
  // The observer gets the match's old place and length after the line already holds the
  // replacement.
  if (observer) observer(match, replacement);
}

// Forwards the caret stands at the match's end, backwards at its start.
TextSelection Searcher::Selected(const SearchMatch& match) const {
  const TextPlace end{match.start.line, match.start.column + match.length};
  return options_.backwards ? TextSelection{end, match.start} : TextSelection{match.start, end};
}

SearchOutcome Searcher::Run(const ReplacePrompt& prompt, const ReplaceObserver& observer) {
  // Starts from the request's selection, which comes back unchanged when nothing is found or when
  // the text or the lines are empty.
  SearchOutcome outcome{0, 0, request_.selection};
  if (request_.searchText.empty() || lines_.empty()) return outcome;
  scope_ = ScopeOfSearch();
  // Prompting needs both the option and a callable prompt; without the callable every match is
  // replaced without asking.
  bool ask = options_.prompt && prompt;
  for (TextPlace place = StartPlace();;) {
    const std::optional<SearchMatch> match = options_.backwards ? PreviousMatch(place) : NextMatch(place);
    if (!match) break;
    // Counted before any answer, so a skipped or cancelled match counts too, and a cancelled run
    // leaves its match selected.
    ++outcome.found;
    outcome.selection = Selected(*match);
    if (!options_.replace) break;
    const ReplaceAnswer answer = ask ? prompt(*match) : ReplaceAnswer::Replace;
    if (answer == ReplaceAnswer::Cancel) break;
    if (answer == ReplaceAnswer::Skip) {
      // Skipping resumes at the match's end forwards and at its start backwards, so the same match
      // is not met again.
      place = options_.backwards ? match->start : outcome.selection.End();
    } else {
      // Once the answer is ReplaceAll, the rest of the run replaces without asking.
      ask = ask && answer != ReplaceAnswer::ReplaceAll;
      Replace(*match, observer);
      ++outcome.replaced;
      // Forwards the search resumes past the replacement and backwards at its start, so inserted
      // text is never searched again: replacing "a" by "aa" in "aaa" goes on at columns 2, 4 and 6
      // and makes three replacements. The selection then collapses to a caret there.
      place = {match->start.line, match->start.column + (options_.backwards ? 0 : request_.replaceText.size())};
      outcome.selection = {place, place};
    }
    // Without replaceAll, one replacement or skip ends the run.
    if (!options_.replaceAll) break;
  }
  return outcome;
}

}  // namespace

SearchOutcome SearchAndReplace(std::vector<std::string>& lines, const SearchRequest& request,
                               const ReplacePrompt& prompt, const ReplaceObserver& replaced) {
  // The Searcher is a temporary, since it keeps references to lines and request.
  return Searcher(lines, request).Run(prompt, replaced);
}

ReplaceAnswer AnswerReplacement(std::string_view searchText, std::string_view replaceText,
                                const std::function<ReplaceAnswer()>& ask) {
  // ask is not called at all when the two texts are equal.
  return searchText == replaceText ? ReplaceAnswer::Skip : ask();
}

std::string TextBetween(const std::vector<std::string>& lines, TextPlace from, TextPlace to) {
  std::string text;
  // Lines past the end of the vector are dropped and columns are cut to each line's length; a from
  // after to gives an empty text. From {0, 2} to {1, 1} over "abcd" and "xyz" gives "cd\nx".
  for (size_t line = from.line; line <= to.line && line < lines.size(); ++line) {
    const size_t start = line == from.line ? std::min(from.column, lines[line].size()) : 0;
    const size_t end = line == to.line ? std::min(to.column, lines[line].size()) : lines[line].size();
    // The LF is added even when this line's stretch is empty, so blank lines survive.
    if (line > from.line) text += '\n';
    if (start < end) text.append(lines[line], start, end - start);
  }
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    // There is always at least one line: an empty text gives one empty line, and "a\nb\n" gives
    // "a", "b" and an empty last line, so JoinLines gives the same text back. A CR stays inside
    // its line.
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // An LF goes only between lines, the inverse of SplitLines; an empty vector and a single empty
    // line both give an empty text.
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace zelta
