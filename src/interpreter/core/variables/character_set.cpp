#include "interpreter/core/variables/character_set.h"

#include "text/cp1251_case.h"

namespace zelta {
namespace {

// The upper case of every byte, looked up without a call.
struct UpperBytes {
  UpperBytes() {
    for (int c = 0; c < 256; ++c) upper[static_cast<size_t>(c)] = static_cast<unsigned char>(UpperChar(static_cast<char>(c)));
  }
  std::array<unsigned char, 256> upper{};
};

const UpperBytes kUpperBytes;

}  // namespace

CharacterSet CharacterSet::UpperOf(std::string_view text) {
  CharacterSet set;
  for (const char c : text) set.Add(kUpperBytes.upper[static_cast<unsigned char>(c)]);
  return set;
}

CharacterSet CharacterSet::Of(std::string_view text) {
  CharacterSet set;
  for (const char c : text) set.Add(static_cast<unsigned char>(c));
  return set;
}

}  // namespace zelta
