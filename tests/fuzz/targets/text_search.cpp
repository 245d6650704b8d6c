#include "editor/core/text_search.h"
#include "fuzz_targets.h"
#include "harness/fuzz_input.h"

namespace zelta::fuzz {
namespace {

constexpr size_t kHeaderBytes = 6;  // options, prompt answers, then anchor and caret (line, column)

SearchOptions OptionsOf(uint8_t bits) {
  return {(bits & 1) != 0,  (bits & 2) != 0,  (bits & 4) != 0,  (bits & 8) != 0,
          (bits & 16) != 0, (bits & 32) != 0, (bits & 64) != 0, (bits & 128) != 0};
}

}  // namespace

// The header bytes, then the search text, a line feed, the replace text, a line feed, and the
// document (lines joined by line feeds).
int FuzzTextSearch(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes) return 0;
  const auto [searchText, afterSearch] = CutAt(InputText(data + kHeaderBytes, size - kHeaderBytes), '\n');
  const auto [replaceText, document] = CutAt(afterSearch, '\n');
  SearchRequest request{std::string(searchText), std::string(replaceText), OptionsOf(data[0]),
                        TextSelection{{data[2], data[3]}, {data[4], data[5]}}};
  std::vector<std::string> lines = SplitLines(document);
  unsigned answers = data[1];
  const ReplacePrompt prompt = [&answers](const SearchMatch&) {
    const auto answer = static_cast<ReplaceAnswer>(answers % 4);
    answers = answers / 4 + 1;
    return answer;
  };
  SearchAndReplace(lines, request, prompt);
  return 0;
}

}  // namespace zelta::fuzz
