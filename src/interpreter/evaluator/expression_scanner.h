// The scanner that the expression evaluator reads its texts with: tokens separated by blanks
// and, while normalising, cut off by operator characters.
#pragma once

#include <array>
#include <string_view>

namespace zelta {

struct ScannedToken {
  std::string_view token;  // as written (not lower-cased); empty when none
  char delimiter;          // the operator character that ended the token, '\0' when none
  bool more;               // whether the position was within the source when the call began
};

class ExpressionScanner {
 public:
  // Reads source from its first character; operatorSet may be empty.
  void Start(std::string_view source, std::string_view operatorSet);
  ScannedToken NextToken();

 private:
  std::string_view source_;
  std::array<bool, 256> isOperator_{};  // the operator set, by character code
  std::size_t position_ = 0;
};

}  // namespace zelta
