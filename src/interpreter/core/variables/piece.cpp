/*
 * A Piece holds a text and its upper-cased twin and replaces names in it, while its NameFilter
 * lets a replacement skip the search when the name cannot occur. The filter's characters are
 * filled at construction and after each replacement; its pair bits, hashed into 4096 slots, are
 * built for the whole text on the first name longer than one character and afterwards added only
 * around inserted values.
 */
#include "interpreter/core/variables/piece.h"

#include <algorithm>
#include <vector>

#include "platform/error_numbers.h"
#include "text/cp1251_case.h"

namespace zelta {
void NameFilter::AddPairs(std::string_view upper, size_t first, size_t last) {
  if (!hasPairs_) return;
  // Each pair needs a left neighbour, so a range starting at 0 starts at index 1.
  for (size_t i = first == 0 ? 1 : first; i < last && i < upper.size(); ++i) {
    const size_t pair = PairIndex(upper[i - 1], upper[i]);
    pairs_[pair / 64] |= uint64_t{1} << (pair % 64);
  }
}

bool NameFilter::MayHold(std::string_view upperName, std::string_view upper) {
  if (!MayHoldCharacter(upperName[0])) return false;
  if (upperName.size() == 1) return true;
  if (!hasPairs_) {
    hasPairs_ = true;
    // hasPairs_ is set first because AddPairs does nothing while it is false.
    AddPairs(upper, 1, upper.size());
  }
  for (size_t i = 1; i < upperName.size(); ++i) {
    // Different pairs can share a bit, so true only means a search is worth making.
    const size_t pair = PairIndex(upperName[i - 1], upperName[i]);
    if (!((pairs_[pair / 64] >> (pair % 64)) & 1)) return false;
  }
  return true;
}

Piece::Piece(std::string_view text, size_t lengthLimit) : lengthLimit_(lengthLimit), text_(text) {
  for (const char c : text_) {
    const char upper = UpperChar(c);
    filter_.AddCharacter(upper);
    hasSmallLetters_ = hasSmallLetters_ || upper != c;
  }
  if (hasSmallLetters_) upper_ = ToUpper(text_);
}

// The piece is made anew in one pass, so that many occurrences of a name cost the length of the
// result, not that length for each of them.
template <typename ValueCharacters>
bool Piece::ReplaceAll(std::string_view upperName, std::string_view value, ValueCharacters&& characters) {
  if (upperName.empty() || !filter_.MayHold(upperName, upper())) return false;
  size_t found = upper().find(upperName);
  if (found == std::string::npos) return false;
  const std::string upperValue = ToUpper(value);
  // A separate twin is needed when the piece or the value holds a small letter.
  const bool twin = hasSmallLetters_ || upperValue != value;
  std::string text;
  std::string upperText;
  std::vector<size_t> insertedAt;
  size_t length = text_.size();
  size_t kept = 0;
  bool changed = false;
  // The search runs over the old twin, resuming after each match, so inserted values are not
  // searched again in this call.
  for (; found != std::string::npos; found = upper().find(upperName, found + upperName.size())) {
    // Replacing "A" by the same "A" leaves the piece unchanged and the result false.
    changed = changed || text_.compare(found, upperName.size(), value) != 0;
    length = length - upperName.size() + value.size();
    // Thrown before text_ is touched, so the piece stays as it was; with length 10, a name of 3, a
    // value of 5 and a limit of 11, 10 - 3 + 5 = 12 throws.
    if (length > lengthLimit_) throw NumberedError(kOverflow, {});
    text.append(text_, kept, found - kept);
    if (twin) upperText.append(upper(), kept, found - kept);
    if (filter_.HasPairs()) insertedAt.push_back(text.size());
    text += value;
    if (twin) upperText += upperValue;
    kept = found + upperName.size();
  }
  text.append(text_, kept);
  if (twin) upperText.append(upper(), kept);
  text_ = std::move(text);
  if (twin) upper_ = std::move(upperText);
  hasSmallLetters_ = twin;
  filter_.AddCharacters(characters());
  // The range at to at + size + 1 takes in the pair joining the value to the character before it
  // and the one joining it to the character after.
  for (const size_t at : insertedAt) filter_.AddPairs(upper(), at, at + value.size() + 1);
  return changed;
}

bool Piece::Replace(std::string_view upperName, std::string_view value) {
  return ReplaceAll(upperName, value, [value] { return CharacterSet::UpperOf(value); });
}

bool Piece::Replace(const VariableRecord& variable) {
  return ReplaceAll(variable.name, variable.value(), [&variable] { return variable.Characters(); });
}

}  // namespace zelta
