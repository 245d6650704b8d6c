// The LIKE matcher against the recursive matcher it replaced, on random small texts and patterns,
// and on the inputs that exhausted the recursive one's stack or time.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "interpreter/core/like_pattern.h"

namespace zelta {
namespace {

// The former matcher, kept here as the reference: one recursion per "*", exponential in the
// number of stars on a text that almost fits.
namespace reference {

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
      if (!inList) return false;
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

}  // namespace reference

std::string RandomText(std::mt19937& random, std::string_view alphabet, size_t longest) {
  std::uniform_int_distribution<size_t> length(0, longest);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

TEST(LikePatternDifferential, GivesTheRecursiveMatchersAnswers) {
  // Few letters, so that texts often fit; every pattern character, so that lists, ranges,
  // negations, unclosed lists and runs of stars all occur.
  std::mt19937 random(20261213);
  int matched = 0;
  for (int round = 0; round < 200000; ++round) {
    const std::string text = RandomText(random, "ab1-]\xE0", 9);
    const std::string pattern = RandomText(random, "ab1*?#[]!-\xE0", 8);
    const bool expected = reference::MatchFrom(text, pattern);
    ASSERT_EQ(MatchesLikePattern(text, pattern), expected) << '"' << text << "\" LIKE \"" << pattern << '"';
    matched += expected ? 1 : 0;
  }
  // Both answers must be common for the comparison to say anything.
  EXPECT_GT(matched, 2000);
  EXPECT_LT(matched, 198000);
}

struct HardCase {
  std::string name;
  std::string text;
  std::string pattern;
  bool matches;
};

std::string Doubled(std::string seed, int times) {
  for (int i = 0; i < times; ++i) seed += seed;
  return seed;
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

class LikePatternHardTest : public ::testing::TestWithParam<HardCase> {};

// The recursive matcher overflowed the stack on the first and took seconds to forever on the others.
TEST_P(LikePatternHardTest, Answers) {
  EXPECT_EQ(MatchesLikePattern(GetParam().text, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LikePatternHardTest,
    ::testing::Values(HardCase{"StarPerCharacter", Doubled("a", 24), Doubled("*a", 24), true},
                      HardCase{"StarPerCharacterOneShort", Doubled("a", 24), Doubled("*a", 24) + "a", false},
                      HardCase{"TenStarsNoB", std::string(40, 'a'), Repeated("*a", 10) + "*b", false},
                      HardCase{"TwelveStarsNoB", std::string(60, 'a'), Repeated("*a", 12) + "*b", false},
                      HardCase{"TwelveStarsEndingB", std::string(60, 'a') + "b", Repeated("*a", 12) + "*b", true},
                      HardCase{"ListsAfterStars", std::string(60, 'a'), Repeated("*[a-c]", 12) + "*[!a]", false}),
    [](const ::testing::TestParamInfo<HardCase>& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace zelta
