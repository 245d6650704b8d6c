// The function names of a program, looked up by the start of a line: which name, upper-cased,
// begins the text. A line costs one hash lookup per distinct name length, however many functions
// the program has.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelta {

class FunctionNameIndex {
 public:
  // `upperNames` in header order; an empty name never matches.
  explicit FunctionNameIndex(const std::vector<std::string_view>& upperNames);

  // The position, in header order, of the last name that the text begins with once upper-cased.
  std::optional<size_t> LastNameStarting(std::string_view text) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> lastPositionOfName_;
  std::vector<size_t> lengths_;  // the names' distinct lengths, shortest first
};

}  // namespace zelta
