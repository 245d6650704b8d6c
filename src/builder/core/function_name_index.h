// The function names of a program, looked up by the start of a line: which name, upper-cased,
// begins the text. The text's first characters are upper-cased and hashed once, and the table is
// asked only at the lengths that some name has, however many functions the program has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
  struct Name {
    std::string text;
    uint64_t hash = 0;
    size_t lastPosition = 0;
  };

  // The slot of `text` (hashed to `hash`): the one holding it, or the empty one where it belongs.
  size_t SlotOf(std::string_view text, uint64_t hash) const;

  std::vector<Name> names_;         // each distinct name once
  std::vector<uint32_t> slots_;     // open addressing: index into names_ + 1, 0 when empty
  std::vector<bool> isNameLength_;  // by length: whether some name is that long
};

}  // namespace zelta
