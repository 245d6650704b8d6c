/*
 * Splits infix text into tokens using a table, built once, that gives each of the 256 byte values
 * its kind and its lower case. Tokens are returned as views into the caller's lowered buffer,
 * written at the same offsets as in the infix text, so each view stays valid while that buffer
 * keeps its storage.
 */
#include "interpreter/core/evaluator/expression_scanner.h"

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

ExpressionScanner::ExpressionScanner(std::string_view infix, std::string& lowered) : infix_(infix) {
  // The buffer is only grown, never shrunk, so one buffer serves every text; data() is read after
  // the resize.
  if (lowered.size() < infix.size()) lowered.resize(infix.size());
  lowered_ = lowered.data();
}

ExpressionToken ExpressionScanner::Next() {
  while (position_ < infix_.size() && kChars[infix_[position_]].kind == CharKind::kBlank) ++position_;
  if (position_ == infix_.size()) return {{}, '\0'};
  const std::size_t start = position_;
  const CharInfo& first = kChars[infix_[position_++]];
  lowered_[start] = first.lower;
  // An operator ends its token at once, so "2*3" splits into 2, * and 3 with no blanks between
  // them.
  if (first.kind == CharKind::kOperator) return {{lowered_ + start, 1}, first.lower};
  for (; position_ < infix_.size(); ++position_) {
    const CharInfo& next = kChars[infix_[position_]];
    if (next.kind != CharKind::kTokenPart) break;
    lowered_[position_] = next.lower;
  }
  return {{lowered_ + start, position_ - start}, '\0'};
}

}  // namespace zelta
