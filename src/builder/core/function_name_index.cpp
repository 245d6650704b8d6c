#include "builder/core/function_name_index.h"

#include <algorithm>
#include <bit>

#include "text/cp1251_case.h"

namespace zelta {
namespace {

// FNV-1a, one byte at a time, so that every prefix's hash comes on the way to the next.
constexpr uint64_t kHashStart = 0xCBF29CE484222325u;
constexpr uint64_t HashStep(uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
}

uint64_t HashOf(std::string_view text) {
  uint64_t hash = kHashStart;
  for (const char c : text) hash = HashStep(hash, c);
  return hash;
}

}  // namespace

FunctionNameIndex::FunctionNameIndex(const std::vector<std::string_view>& upperNames) {
  // At most half the slots in use keeps the probe sequences short.
  slots_.assign(std::bit_ceil(upperNames.size() * 2 + 2), 0);
  for (size_t position = 0; position < upperNames.size(); ++position) {
    const std::string_view name = upperNames[position];
    if (name.empty()) continue;
    const uint64_t hash = HashOf(name);
    uint32_t& slot = slots_[SlotOf(name, hash)];
    if (slot == 0) {
      names_.push_back({std::string(name), hash, position});
      slot = static_cast<uint32_t>(names_.size());
    }
    names_[slot - 1].lastPosition = position;
    if (isNameLength_.size() <= name.size()) isNameLength_.resize(name.size() + 1, false);
    isNameLength_[name.size()] = true;
  }
}

size_t FunctionNameIndex::SlotOf(std::string_view text, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return slot;
    const Name& name = names_[entry - 1];
    if (name.hash == hash && name.text == text) return slot;
  }
}

std::optional<size_t> FunctionNameIndex::LastNameStarting(std::string_view text) const {
  const size_t longest = std::min(text.size(), isNameLength_.empty() ? 0 : isNameLength_.size() - 1);
  std::string upper(longest, '\0');
  uint64_t hash = kHashStart;
  std::optional<size_t> last;
  for (size_t length = 1; length <= longest; ++length) {
    upper[length - 1] = UpperChar(text[length - 1]);
    hash = HashStep(hash, upper[length - 1]);
    if (!isNameLength_[length]) continue;
    const uint32_t entry = slots_[SlotOf(std::string_view(upper).substr(0, length), hash)];
    if (entry != 0 && (!last || names_[entry - 1].lastPosition > *last)) last = names_[entry - 1].lastPosition;
  }
  return last;
}

}  // namespace zelta
