// A piece of a value text under substitution: names are replaced, in the order they are asked
// for, by their values. Names are searched in the piece's upper-cased twin, which is made only once
// the piece holds a small letter (until then the text is its own twin).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter/core/variables/character_set.h"
#include "interpreter/core/variables/variable_store.h"

namespace zelta {

// Characters and pairs of adjacent characters that a text may hold: a name is searched only
// when its first character and every pair of its characters may be there. Entries are only ever
// added, so the filter never rules out a name that the text holds.
class NameFilter {
 public:
  void AddCharacters(const CharacterSet& upper) { characters_.AddAll(upper); }
  void AddCharacter(char upper) { characters_.Add(static_cast<unsigned char>(upper)); }
  // Pairs within upper[first, last), the text being the whole upper-cased piece; nothing until
  // pairs are asked for the first time.
  void AddPairs(std::string_view upper, size_t first, size_t last);
  bool HasPairs() const { return hasPairs_; }
  bool MayHold(std::string_view upperName, std::string_view upper);
  bool MayHoldCharacter(char upper) const { return characters_.Holds(static_cast<unsigned char>(upper)); }

 private:
  static constexpr size_t kPairBits = 4096;
  static size_t PairIndex(char a, char b) {
    return ((static_cast<unsigned char>(a) * 67u) ^ static_cast<unsigned char>(b)) % kPairBits;
  }

  CharacterSet characters_;
  std::array<uint64_t, kPairBits / 64> pairs_{};
  bool hasPairs_ = false;
};

class Piece {
 public:
  // A value longer than lengthLimit is never made: the replacement that would make it throws
  // NumberedError (overflow).
  Piece(std::string_view text, size_t lengthLimit);
  const std::string& text() const { return text_; }
  const std::string& upper() const { return hasSmallLetters_ ? upper_ : text_; }
  bool MayHold(char upperChar) const { return filter_.MayHoldCharacter(upperChar); }

  // Replaces every occurrence of the upper-cased name, left to right, the search going on after
  // each inserted value; true when the piece changed.
  bool Replace(std::string_view upperName, std::string_view value);
  // The same for a variable, whose value's characters the record knows.
  bool Replace(const VariableRecord& variable);

 private:
  template <typename ValueCharacters>
  bool ReplaceAll(std::string_view upperName, std::string_view value, ValueCharacters&& characters);

  size_t lengthLimit_;
  std::string text_;
  std::string upper_;
  bool hasSmallLetters_ = false;
  NameFilter filter_;
};

}  // namespace zelta
