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

bool MatchFrom(std::string_view text, std::string_view pattern) {
  while (!pattern.empty()) {
    const char p = pattern.front();
    if (p == '*') {
      while (!pattern.empty() && pattern.front() == '*') pattern.remove_prefix(1);
      for (size_t skip = 0; skip <= text.size(); ++skip)
        if (MatchFrom(text.substr(skip), pattern)) return true;
      return false;
    }
    if (text.empty()) return false;
    const auto c = static_cast<unsigned char>(text.front());
    size_t consumed = 1;
    bool fits = false;
    if (p == '?') {
      fits = true;
    } else if (p == '#') {
      fits = c >= '0' && c <= '9';
    } else if (p == '[') {
      size_t listLength = 0;
      const auto inList = MatchesList(pattern.substr(1), c, listLength);
      if (!inList) return false;  // an unclosed list matches nothing
      fits = *inList;
      consumed = 1 + listLength;
    } else {
      fits = c == static_cast<unsigned char>(p);
    }
    if (!fits) return false;
    text.remove_prefix(1);
    pattern.remove_prefix(consumed);
  }
  return text.empty();
}

}  // namespace

bool MatchesLikePattern(std::string_view text, std::string_view pattern) {
  return MatchFrom(text, pattern);
}

}  // namespace zelta
