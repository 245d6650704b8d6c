#include "image/scramble.h"

#include <algorithm>
#include <array>

namespace zelta {
namespace {

// Position i counts from 1 and uses key byte (i mod L) + 1, also counted from 1. The key, from
// its second byte on, is laid out over a whole number of rounds, and the text is shifted a run of
// that length at a time through a pointer of its own: no division per byte, and the compiler
// adds many bytes in one step.
template <int Sign>
std::string Shift(std::string_view text) {
  constexpr size_t L = kScrambleKey.size();
  constexpr size_t kRun = L * 32;
  static constexpr std::array<unsigned char, kRun> run = [] {
    std::array<unsigned char, kRun> keys{};
    for (size_t j = 0; j < kRun; ++j) keys[j] = kScrambleKey[(j + 1) % L];
    return keys;
  }();
  std::string out(text);
  unsigned char* const bytes = reinterpret_cast<unsigned char*>(out.data());
  for (size_t start = 0; start < out.size(); start += kRun) {
    const size_t length = std::min(kRun, out.size() - start);
    for (size_t j = 0; j < length; ++j)
      bytes[start + j] = static_cast<unsigned char>(bytes[start + j] + Sign * run[j]);
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text) { return Shift<+1>(text); }
std::string UnscrambleText(std::string_view text) { return Shift<-1>(text); }

}  // namespace zelta
