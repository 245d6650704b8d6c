#include "interpreter/core/like_pattern.h"

#include <optional>

namespace zelta {
namespace {

// Whether c fits the bracket list that starts after "[" at `list`; nothing when the "]" is missing.
std::optional<bool> MatchesList(std::string_view list, unsigned char c, size_t& consumed) {
  bool negated = false;
  size_t i = 0;
  if (i < list.size() && list[i] == '!') {
    negated = true;
    ++i;
  }
  bool found = false;
  while (i < list.size()) {
    if (list[i] == ']') {
      consumed = i + 1;
      return found != negated;
    }
    const auto low = static_cast<unsigned char>(list[i]);
    if (i + 2 < list.size() && list[i + 1] == '-' && list[i + 2] != ']') {
      const auto high = static_cast<unsigned char>(list[i + 2]);
      found = found || (c >= low && c <= high);
      i += 3;
    } else {
      found = found || c == low;
      ++i;
    }
  }
  return std::nullopt;
}

// Whether the one-character element at the start of `pattern` fits c; `length` is its length.
// An unclosed list fits nothing.
bool ElementFits(std::string_view pattern, unsigned char c, size_t& length) {
  length = 1;
  switch (pattern.front()) {
    case '?':
      return true;
    case '#':
      return c >= '0' && c <= '9';
    case '[': {
      size_t listLength = 0;
      const std::optional<bool> inList = MatchesList(pattern.substr(1), c, listLength);
      length = 1 + listLength;
      return inList.value_or(false);
    }
    default:
      return c == static_cast<unsigned char>(pattern.front());
  }
}

}  // namespace

// Every element but "*" takes exactly one character, so only the latest "*" ever needs to take
// more: on a mismatch it takes one character more and the rest is tried again from there. Each
// "*" passed for good leaves the earlier ones nothing to change, which keeps the work within
// text length times pattern length.
bool MatchesLikePattern(std::string_view text, std::string_view pattern) {
  size_t t = 0;
  size_t p = 0;
  size_t afterStar = std::string_view::npos;  // pattern position after the latest "*"
  size_t starTakesUpTo = 0;                    // text position where that "*" stops for now
  while (t < text.size()) {
    size_t length = 1;
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starTakesUpTo = t;
    } else if (p < pattern.size() && ElementFits(pattern.substr(p), static_cast<unsigned char>(text[t]), length)) {
      ++t;
      p += length;
    } else if (afterStar != std::string_view::npos) {
      p = afterStar;
      t = ++starTakesUpTo;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace zelta
