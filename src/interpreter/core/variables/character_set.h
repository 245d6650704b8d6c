// A set of the 256 byte values: which upper-cased characters a text holds. Two texts whose sets
// share nothing cannot hold a common character, so a name can never be found inside a value whose
// set is disjoint from the name's.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zelta {

class CharacterSet {
 public:
  // The upper-cased characters of text.
  static CharacterSet UpperOf(std::string_view text);
  // The characters of an already upper-cased text, such as a stored name.
  static CharacterSet Of(std::string_view text);

  void Add(unsigned char c) { bits_[c / 64] |= uint64_t{1} << (c % 64); }
  void AddAll(const CharacterSet& other) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
  }
  bool Holds(unsigned char c) const { return (bits_[c / 64] >> (c % 64)) & 1; }
  bool Empty() const {
    uint64_t any = 0;
    for (const uint64_t word : bits_) any |= word;
    return any == 0;
  }
  bool SharesAny(const CharacterSet& other) const {
    uint64_t shared = 0;
    for (size_t i = 0; i < bits_.size(); ++i) shared |= bits_[i] & other.bits_[i];
    return shared != 0;
  }

 private:
  std::array<uint64_t, 4> bits_{};
};

}  // namespace zelta
