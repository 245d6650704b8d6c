// The recursive-descent parser of the expression evaluator. It hands the postfix steps of an
// infix text to a sink, in evaluation order, as it reads them:
//   Operand(token, negated), Operator(op), Function(name, function, negated)
// each returning false to stop the parse (the sink has failed and needs no more steps).
#pragma once

#include <string>
#include <string_view>

#include "interpreter/core/evaluator/expression_scanner.h"
#include "interpreter/core/evaluator/postfix_operations.h"
#include "limits/limits.h"

namespace zelta {

template <typename Sink>
class PostfixParser {
 public:
  PostfixParser(std::string_view infix, std::string& lowered, Sink& sink) : scanner_(infix, lowered), sink_(sink) {}

  void Run() {
    Advance();
    ParseExpression(0);
  }

 private:
  static bool IsAdditive(const ExpressionToken& token) { return token.op == '+' || token.op == '-'; }
  static bool IsMultiplicative(const ExpressionToken& token) {
    return token.op == '*' || token.op == '/' || token.op == '%' || token.op == '^';
  }

  void Advance() { current_ = scanner_.Next(); }

  void ParseExpression(int depth) {
    ParseTerm(depth);
    while (!stopped_ && IsAdditive(current_)) {
      const char op = current_.op;
      Advance();
      ParseTerm(depth);
      Emit(op);
    }
  }

  void ParseTerm(int depth) {
    ParseFactor(depth);
    while (!stopped_ && IsMultiplicative(current_)) {
      const char op = current_.op;
      Advance();
      ParseFactor(depth);
      Emit(op);
    }
  }

  void ParseFactor(int depth) {
    if (stopped_) return;
    bool negated = false;
    if (IsAdditive(current_)) {
      negated = current_.op == '-';
      Advance();
    }
    // Deeper groups and function arguments are not parsed: the nested token is then taken as an
    // operand, which fails.
    const bool mayNest = depth < kDeepestExpressionNesting;
    if (mayNest && current_.op == '(') {
      Advance();
      ParseExpression(depth + 1);
      if (current_.op == ')') Advance();
      // A negated group is multiplied by -1, which flips its sign exactly.
      if (negated && !stopped_) stopped_ = !sink_.Operand("-1", false);
      if (negated) Emit('*');
      return;
    }
    const PostfixFunction function = current_.op == '\0' ? FindFunction(current_.text) : nullptr;
    if (mayNest && function) {
      const std::string_view name = current_.text;
      Advance();
      ParseFactor(depth + 1);
      if (!stopped_) stopped_ = !sink_.Function(name, function, negated);
      return;
    }
    stopped_ = !sink_.Operand(current_.text, negated);
    Advance();
  }

  void Emit(char op) {
    if (!stopped_) stopped_ = !sink_.Operator(op);
  }

  ExpressionScanner scanner_;
  Sink& sink_;
  ExpressionToken current_{};
  bool stopped_ = false;
};

}  // namespace zelta
