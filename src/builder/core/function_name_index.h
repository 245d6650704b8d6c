// The function names of a program, looked up by the start of a line: which name, upper-cased,
// begins the text. The names form a tree of characters (a trie) whose edges are kept in one hash
// table, so a line costs one lookup per character of its longest matching start, however many
// functions the program has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelta {

class FunctionNameIndex {
 public:
  // `upperNames` in header order; an empty name never matches.
  explicit FunctionNameIndex(const std::vector<std::string_view>& upperNames);

  // The position, in header order, of the last name that the text begins with once upper-cased.
  std::optional<size_t> LastNameStarting(std::string_view text) const;

 private:
  static constexpr uint32_t kNoName = UINT32_MAX;

  // The edge from a node to its child by one character; `child` 0 marks an empty slot, as the
  // root (node 0) is nobody's child.
  struct Edge {
    uint32_t parent = 0;
    uint32_t child = 0;
    unsigned char character = 0;
  };

  size_t SlotOf(uint32_t parent, unsigned char character) const;
  uint32_t ChildOf(uint32_t parent, unsigned char character) const;  // 0 when there is none
  uint32_t AddChild(uint32_t parent, unsigned char character);
  void Resize(size_t slots);  // a power of two

  std::vector<uint32_t> lastPositionAt_;  // per node: where its name last stands, or kNoName
  std::vector<Edge> edges_;               // open addressing, at most half full
  unsigned hashShift_ = 0;                // 64 - log2(edges_.size())
};

}  // namespace zelta
