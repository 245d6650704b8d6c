#include "image/scramble.h"

namespace zelta {
namespace {

// Position i counts from 1 and uses key byte (i mod L) + 1, also counted from 1.
template <int Sign>
std::string Shift(std::string_view text) {
  constexpr size_t L = kScrambleKey.size();
  std::string out(text);
  for (size_t index = 0; index < out.size(); ++index) {
    const unsigned char key = kScrambleKey[(index + 1) % L];
    out[index] = static_cast<char>(static_cast<unsigned char>(out[index]) + Sign * key);
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text) { return Shift<+1>(text); }
std::string UnscrambleText(std::string_view text) { return Shift<-1>(text); }

}  // namespace zelta
