#include "builder/core/function_name_index.h"

#include <algorithm>

#include "text/cp1251_case.h"

namespace zelta {

FunctionNameIndex::FunctionNameIndex(const std::vector<std::string_view>& upperNames) {
  for (size_t i = 0; i < upperNames.size(); ++i) {
    if (upperNames[i].empty()) continue;
    lastPositionOfName_.insert_or_assign(std::string(upperNames[i]), i);
    lengths_.push_back(upperNames[i].size());
  }
  std::ranges::sort(lengths_);
  lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

std::optional<size_t> FunctionNameIndex::LastNameStarting(std::string_view text) const {
  if (lengths_.empty()) return std::nullopt;
  std::string upper(text.substr(0, lengths_.back()));
  for (char& c : upper) c = UpperChar(c);
  std::optional<size_t> last;
  for (const size_t length : lengths_) {
    if (length > upper.size()) break;
    const auto found = lastPositionOfName_.find(std::string_view(upper).substr(0, length));
    if (found != lastPositionOfName_.end() && (!last || found->second > *last)) last = found->second;
  }
  return last;
}

}  // namespace zelta
