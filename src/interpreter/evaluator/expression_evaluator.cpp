#include "interpreter/evaluator/expression_evaluator.h"

#include "interpreter/arguments/number_reading.h"
#include "interpreter/evaluator/postfix_operations.h"
#include "text/cp1251_case.h"

namespace zelta {
namespace {

constexpr std::string_view kNormalisingOperators = "*/+-%^()";
// Groups and function arguments nested deeper than this are not parsed (the recursion would
// exhaust the thread's stack); the expression then fails.
constexpr int kDeepestNesting = 1000;

bool IsAdditive(std::string_view token) { return token == "+" || token == "-"; }
bool IsMultiplicative(std::string_view token) {
  return token == "*" || token == "/" || token == "%" || token == "^";
}

}  // namespace

CExpressionEvaluator::CExpressionEvaluator(const RegionalSettings& settings) : settings_(settings) {}

void CExpressionEvaluator::SetExpression(std::string_view infix) {
  expression_.assign(infix);
  Normalise();
  postfix_.clear();
  postfixUnreadable_ = false;
  scanner_.Start(normalised_, {});
  Advance();
  ParseExpression(0);
}

// Every token and every operator character, lower-cased, each followed by one blank.
void CExpressionEvaluator::Normalise() {
  normalised_.clear();
  scanner_.Start(expression_, kNormalisingOperators);
  for (ScannedToken scanned = scanner_.NextToken(); scanned.more; scanned = scanner_.NextToken()) {
    if (!scanned.token.empty()) {
      for (const char c : scanned.token) normalised_ += LowerChar(c);
      normalised_ += ' ';
    }
    if (scanned.delimiter != '\0') {
      normalised_ += scanned.delimiter;
      normalised_ += ' ';
    }
  }
}

void CExpressionEvaluator::Advance() { currentToken_ = scanner_.NextToken().token; }

void CExpressionEvaluator::ParseExpression(int depth) {
  ParseTerm(depth);
  while (IsAdditive(currentToken_)) {
    const char op = currentToken_[0];
    Advance();
    ParseTerm(depth);
    AppendOperator(op);
  }
}

void CExpressionEvaluator::ParseTerm(int depth) {
  ParseFactor(depth);
  while (IsMultiplicative(currentToken_)) {
    const char op = currentToken_[0];
    Advance();
    ParseFactor(depth);
    AppendOperator(op);
  }
}

void CExpressionEvaluator::ParseFactor(int depth) {
  bool negated = false;
  if (IsAdditive(currentToken_)) {
    negated = currentToken_ == "-";
    Advance();
  }
  const bool mayNest = depth < kDeepestNesting;
  if (mayNest && currentToken_ == "(") {
    Advance();
    ParseExpression(depth + 1);
    if (currentToken_ == ")") Advance();
    // A negated group is multiplied by -1, which flips its sign exactly.
    if (negated) {
      AppendOperand("-1", false);
      AppendOperator('*');
    }
    return;
  }
  const bool isFunction = FindFunction(currentToken_) != nullptr;
  if (mayNest && isFunction) {
    const std::string_view function = currentToken_;
    Advance();
    ParseFactor(depth + 1);
    AppendOperand(function, negated);
    return;
  }
  postfixUnreadable_ = postfixUnreadable_ || currentToken_.empty() || IsOperatorToken(currentToken_) ||
                       currentToken_ == "(" || isFunction;
  AppendOperand(currentToken_, negated);
  Advance();
}

void CExpressionEvaluator::AppendOperand(std::string_view token, bool negated) {
  if (negated) postfix_ += '-';
  postfix_ += token;
  postfix_ += ' ';
}

void CExpressionEvaluator::AppendOperator(char op) {
  postfix_ += op;
  postfix_ += ' ';
}

double CExpressionEvaluator::Evaluate() {
  failed_ = false;
  stackCount_ = 0;
  if (postfixUnreadable_) return Fail();
  scanner_.Start(postfix_, {});
  for (ScannedToken scanned = scanner_.NextToken(); scanned.more; scanned = scanner_.NextToken()) {
    if (!Compute(scanned.token)) return Fail();
  }
  return Pop();
}

double CExpressionEvaluator::Fail() {
  failed_ = true;
  return 0;
}

bool CExpressionEvaluator::Compute(std::string_view token) {
  if (IsOperatorToken(token)) {
    const double b = Pop();
    const double a = Pop();
    const std::optional<double> result = ApplyOperator(token[0], a, b);
    return result && Push(*result);
  }
  const bool negated = token.starts_with('-');
  if (negated) token.remove_prefix(1);
  std::optional<double> value;
  if (const PostfixFunction function = FindFunction(token)) {
    value = function(Pop());
  } else if (const std::optional<double> constant = ConstantValue(token)) {
    value = constant;
  } else if (const NumberReading reading = ReadDouble(token, settings_); reading.status == NumberStatus::kNumber) {
    value = reading.value;
  }
  return value && Push(negated ? -*value : *value);
}

bool CExpressionEvaluator::Push(double value) {
  if (stackCount_ == kStackSlots) return false;
  valueStack_[stackCount_++] = value;
  return true;
}

// An empty stack gives 0.
double CExpressionEvaluator::Pop() { return stackCount_ == 0 ? 0 : valueStack_[--stackCount_]; }

}  // namespace zelta
