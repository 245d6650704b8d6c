#include "image/scramble.h"

namespace zelta {
namespace {

// Position i counts from 1 and uses key byte (i mod L) + 1, also counted from 1: the key is
// walked round from its second byte, without a division per byte.
template <int Sign>
std::string Shift(std::string_view text) {
  constexpr size_t L = kScrambleKey.size();
  std::string out(text);
  size_t k = 1 % L;
  for (char& c : out) {
    c = static_cast<char>(static_cast<unsigned char>(c) + Sign * kScrambleKey[k]);
    if (++k == L) k = 0;
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text) { return Shift<+1>(text); }
std::string UnscrambleText(std::string_view text) { return Shift<-1>(text); }

}  // namespace zelta
