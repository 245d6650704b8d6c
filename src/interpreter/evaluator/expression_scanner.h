// The scanner of the expression evaluator: cuts an infix text into its tokens. Blanks separate
// tokens; each operator character "*/+-%^()" is a token of its own; every other run of
// characters is one token, lower-cased.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

struct ExpressionToken {
  std::string_view text;  // a view into the lower-cased text
  char op;                // the operator character when the token is one, '\0' otherwise
};

// Fills lowered with the infix text lower-cased and tokens with views into it, in order.
// Both keep their storage from one call to the next.
void ScanExpression(std::string_view infix, std::string& lowered, std::vector<ExpressionToken>& tokens);

}  // namespace zelta
