// The language help: 34 statement topics, each with the caption of the topic list and its help
// text (code page 1251; the first paragraph is the statement's syntax line, paragraphs are
// separated by CR LF CR LF), and the lookup of the word under the caret.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelta {

struct HelpTopic {
  std::string_view caption;
  std::string_view text;
};

inline constexpr std::size_t kHelpTopicCount = 34;
const std::array<HelpTopic, kHelpTopicCount>& HelpTopics();

// The name that F1 compares with: the caption with a to z turned into capitals.
std::string HelpTopicName(const HelpTopic& topic);

// The index of the topic whose name equals the word with a to z turned into capitals, compared
// exactly; -1 when there is none.
int HelpTopicIndex(std::string_view word);

// The word at a caret that stands before the character `caret` (0-based; the line's length at its
// end): the run of identifier characters (A to Z, a to z, "_") that holds the character after
// the caret, or else the one before it. Empty when neither is an identifier character.
std::string WordAtCaret(std::string_view line, std::size_t caret);

}  // namespace zelta
