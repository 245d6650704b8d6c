/*
 * Feeds the input line by line to one scanner, reading each token and its attribute up to the
 * line's end.
 */
#include "editor/core/zelta_highlighter.h"
#include "fuzz_targets.h"
#include "harness/fuzz_input.h"

namespace zelta::fuzz {

int FuzzHighlighter(const uint8_t* data, size_t size) {
  std::string_view rest = InputText(data, size);
  TSynZeltaSyn scanner;
  int lineNumber = 0;
  // A final line feed leaves rest empty, so no empty last line is scanned.
  while (!rest.empty()) {
    const auto [line, after] = CutAt(rest, '\n');
    scanner.SetLine(line, lineNumber++);
    for (; !scanner.GetEol(); scanner.Next()) {
      scanner.GetToken();
      scanner.GetTokenAttribute();
    }
    rest = after;
  }
  return 0;
}

}  // namespace zelta::fuzz
