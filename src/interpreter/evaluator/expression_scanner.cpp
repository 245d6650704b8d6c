/*
 * Cuts an infix text into tokens in one pass, writing each character's lower case into lowered at
 * the same offset so that tokens can be views into it. A table built once at start-up gives each
 * byte its kind and lower case in one look-up. Blanks end a token and are dropped; each operator
 * character is a token of its own that carries op; every other run is one word token with op '\0'.
 */
#include "interpreter/evaluator/expression_scanner.h"

#include <array>

#include "text/cp1251_case.h"

namespace zelta {
namespace {

enum class CharKind : unsigned char { kTokenPart, kBlank, kOperator };

// What the scanner needs of a character, found with one look-up: its kind and its lower case.
struct CharInfo {
  CharKind kind = CharKind::kTokenPart;
  char lower = '\0';
};

struct CharTable {
  CharTable() {
    for (int c = 0; c < 256; ++c) info[static_cast<size_t>(c)].lower = LowerChar(static_cast<char>(c));
    info[static_cast<unsigned char>(' ')].kind = CharKind::kBlank;
    for (const char c : std::string_view("*/+-%^()")) info[static_cast<unsigned char>(c)].kind = CharKind::kOperator;
  }
  const CharInfo& operator[](char c) const { return info[static_cast<unsigned char>(c)]; }
  std::array<CharInfo, 256> info;
};

const CharTable kChars;

}  // namespace

void ScanExpression(std::string_view infix, std::string& lowered, std::vector<ExpressionToken>& tokens) {
  // Same length as infix, so offset i here is offset i there; views made by an earlier call are
  // stale after this.
  lowered.resize(infix.size());
  char* const out = lowered.data();
  tokens.clear();
  std::size_t i = 0;
  while (i < infix.size()) {
    const CharInfo& first = kChars[infix[i]];
    out[i] = first.lower;
    const std::size_t start = i++;
    if (first.kind == CharKind::kBlank) continue;
    if (first.kind == CharKind::kOperator) {
      tokens.push_back({{out + start, 1}, out[start]});
      continue;
    }
    for (; i < infix.size(); ++i) {
      const CharInfo& next = kChars[infix[i]];
      if (next.kind != CharKind::kTokenPart) break;
      out[i] = next.lower;
    }
    tokens.push_back({{out + start, i - start}, '\0'});
  }
}

}  // namespace zelta
