/*
 * Builds a character trie of upper-cased function names and answers, for a text, the
 * latest-declared name that the text starts with. The constructor inserts each non-empty name
 * through ChildOf and AddChild. SlotOf is the one probe that both lookup and insertion share.
 * AddChild calls Resize to double and rehash the edge table once the nodes reach half its slots.
 * Each node keeps the highest header position of a name ending there.
 */
#include "builder/core/function_name_index.h"

#include <bit>

#include "text/cp1251_case.h"

namespace zelta {

FunctionNameIndex::FunctionNameIndex(const std::vector<std::string_view>& upperNames) {
  // Four slots per name plus four, rounded up to a power of two: three names give bit_ceil(16) =
  // 16 slots.
  Resize(std::bit_ceil(upperNames.size() * 4 + 4));
  // Node 0, the root, ends no name.
  lastPositionAt_.push_back(kNoName);
  for (size_t position = 0; position < upperNames.size(); ++position) {
    // An empty name would mark the root, which lookup never reads after a step, so it is skipped.
    if (upperNames[position].empty()) continue;
    uint32_t node = 0;
    for (const char c : upperNames[position]) {
      const auto character = static_cast<unsigned char>(c);
      const uint32_t child = ChildOf(node, character);
      node = child != 0 ? child : AddChild(node, character);
    }
    // A duplicate name overwrites the earlier position, so the later header wins.
    lastPositionAt_[node] = static_cast<uint32_t>(position);
  }
}

size_t FunctionNameIndex::SlotOf(uint32_t parent, unsigned char character) const {
  const uint64_t key = (static_cast<uint64_t>(parent) << 8) | character;
  const size_t mask = edges_.size() - 1;
  // Linear probing starts from the hash's top bits; it always ends because the table is kept at
  // most half full.
  for (size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> hashShift_);; slot = (slot + 1) & mask) {
    const Edge& edge = edges_[slot];
    // Returns either the matching edge's slot or the first empty one, which is where AddChild
    // writes.
    if (edge.child == 0 || (edge.parent == parent && edge.character == character)) return slot;
  }
}

uint32_t FunctionNameIndex::ChildOf(uint32_t parent, unsigned char character) const {
  return edges_[SlotOf(parent, character)].child;
}

uint32_t FunctionNameIndex::AddChild(uint32_t parent, unsigned char character) {
  // Names sharing their starts share nodes, so the table grows with the nodes, kept half empty.
  if (lastPositionAt_.size() * 2 >= edges_.size()) Resize(edges_.size() * 2);
  const auto child = static_cast<uint32_t>(lastPositionAt_.size());
  lastPositionAt_.push_back(kNoName);
  edges_[SlotOf(parent, character)] = {parent, child, character};
  return child;
}

void FunctionNameIndex::Resize(size_t slots) {
  std::vector<Edge> edges(slots);
  edges_.swap(edges);
  // With 16 slots the shift is 60, so the top four bits of the hash pick the starting slot.
  hashShift_ = 64 - static_cast<unsigned>(std::countr_zero(slots));
  for (const Edge& edge : edges)
    if (edge.child != 0) edges_[SlotOf(edge.parent, edge.character)] = edge;
}

std::optional<size_t> FunctionNameIndex::LastNameStarting(std::string_view text) const {
  std::optional<size_t> last;
  uint32_t node = 0;
  for (const char c : text) {
    node = ChildOf(node, static_cast<unsigned char>(UpperChar(c)));
    if (node == 0) break;
    const uint32_t position = lastPositionAt_[node];
    // Positions follow header order, so the greatest one wins, not the longest match: with "AB" at
    // 0 and "A" at 1, "ABC" gives 1.
    if (position != kNoName && (!last || position > *last)) last = position;
  }
  return last;
}

}  // namespace zelta
