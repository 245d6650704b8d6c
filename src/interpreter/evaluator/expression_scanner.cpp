#include "interpreter/evaluator/expression_scanner.h"

#include <array>

#include "text/cp1251_case.h"

namespace zelta {
namespace {

enum class CharKind : unsigned char { kTokenPart, kBlank, kOperator };

constexpr std::array<CharKind, 256> MakeCharKinds() {
  std::array<CharKind, 256> kinds{};
  kinds[static_cast<unsigned char>(' ')] = CharKind::kBlank;
  for (const char c : std::string_view("*/+-%^()")) kinds[static_cast<unsigned char>(c)] = CharKind::kOperator;
  return kinds;
}

constexpr std::array<CharKind, 256> kCharKinds = MakeCharKinds();

CharKind KindOf(char c) { return kCharKinds[static_cast<unsigned char>(c)]; }

}  // namespace

void ScanExpression(std::string_view infix, std::string& lowered, std::vector<ExpressionToken>& tokens) {
  lowered.resize(infix.size());
  for (std::size_t i = 0; i < infix.size(); ++i) lowered[i] = LowerChar(infix[i]);
  tokens.clear();
  const std::string_view text = lowered;
  std::size_t i = 0;
  while (i < text.size()) {
    const CharKind kind = KindOf(text[i]);
    if (kind == CharKind::kBlank) {
      ++i;
      continue;
    }
    const std::size_t start = i++;
    if (kind == CharKind::kOperator) {
      tokens.push_back({text.substr(start, 1), text[start]});
      continue;
    }
    while (i < text.size() && KindOf(text[i]) == CharKind::kTokenPart) ++i;
    tokens.push_back({text.substr(start, i - start), '\0'});
  }
}

}  // namespace zelta
