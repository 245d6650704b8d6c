#include "interpreter/evaluator/expression_scanner.h"

namespace zelta {
namespace {

enum class ScannerState { kBeforeToken, kInToken, kAfterToken };

}  // namespace

void ExpressionScanner::Start(std::string_view source, std::string_view operatorSet) {
  source_ = source;
  isOperator_.fill(false);
  for (const char c : operatorSet) isOperator_[static_cast<unsigned char>(c)] = true;
  position_ = 0;
}

ScannedToken ExpressionScanner::NextToken() {
  ScannedToken result{{}, '\0', position_ < source_.size()};
  ScannerState state = ScannerState::kBeforeToken;
  std::size_t tokenStart = position_;
  while (position_ < source_.size()) {
    const char c = source_[position_];
    if (isOperator_[static_cast<unsigned char>(c)]) {
      ++position_;
      result.delimiter = c;
      break;
    }
    if (c == ' ') {
      if (state == ScannerState::kInToken) state = ScannerState::kAfterToken;
      ++position_;
      continue;
    }
    if (state == ScannerState::kAfterToken) break;
    if (state == ScannerState::kBeforeToken) tokenStart = position_;
    state = ScannerState::kInToken;
    result.token = source_.substr(tokenStart, position_ + 1 - tokenStart);
    ++position_;
  }
  return result;
}

}  // namespace zelta
