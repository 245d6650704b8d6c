// The scanner of the expression evaluator: reads the tokens of an infix text one at a time.
// Blanks separate tokens; each operator character "*/+-%^()" is a token of its own; every other
// run of characters is one token, lower-cased.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelta {

struct ExpressionToken {
  std::string_view text;  // lower-cased; empty at the end of the text
  char op;                // the operator character when the token is one, '\0' otherwise
};

class ExpressionScanner {
 public:
  // Reads infix from its first character; the lower-cased tokens are written into lowered,
  // which must outlive the tokens (it keeps its storage from one text to the next).
  ExpressionScanner(std::string_view infix, std::string& lowered);
  ExpressionToken Next();

 private:
  std::string_view infix_;
  char* lowered_;
  std::size_t position_ = 0;
};

}  // namespace zelta
