#include "interpreter/evaluator/expression_evaluator.h"

#include "interpreter/arguments/number_reading.h"

namespace zelta {
namespace {

// Groups and function arguments nested deeper than this are not parsed (the recursion would
// exhaust the thread's stack); the expression then fails.
constexpr int kDeepestNesting = 1000;
// A negated group is multiplied by this operand, which flips its sign exactly.
constexpr std::string_view kMinusOne = "-1";

bool IsAdditive(const ExpressionToken& token) { return token.op == '+' || token.op == '-'; }
bool IsMultiplicative(const ExpressionToken& token) {
  return token.op == '*' || token.op == '/' || token.op == '%' || token.op == '^';
}

// Up to 15 digits and nothing else: read exactly without the general reading.
constexpr std::size_t kMaxPlainDigits = 15;
std::optional<double> PlainDigitsValue(std::string_view token) {
  if (token.empty() || token.size() > kMaxPlainDigits) return std::nullopt;
  int64_t value = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return static_cast<double>(value);
}

// The value of an operand token; nothing when it is no number and no constant.
std::optional<double> OperandValue(std::string_view token, const RegionalSettings& settings) {
  if (const std::optional<double> plain = PlainDigitsValue(token)) return plain;
  if (const std::optional<double> constant = ConstantValue(token)) return constant;
  const NumberReading reading = ReadDouble(token, settings);
  if (reading.status != NumberStatus::kNumber) return std::nullopt;
  return reading.value;
}

}  // namespace

CExpressionEvaluator::CExpressionEvaluator(const RegionalSettings& settings) : settings_(settings) {}

void CExpressionEvaluator::SetExpression(std::string_view infix) {
  expression_.assign(infix);
  ScanExpression(expression_, lowered_, tokens_);
  steps_.clear();
  unreadable_ = false;
  nextToken_ = 0;
  Advance();
  ParseExpression(0);
}

std::string CExpressionEvaluator::Postfix() const {
  std::string postfix;
  for (const Step& step : steps_) {
    if (step.negated) postfix += '-';
    postfix += step.token;
    postfix += ' ';
  }
  return postfix;
}

// At the end of the tokens the current token is empty.
void CExpressionEvaluator::Advance() {
  currentToken_ = nextToken_ < tokens_.size() ? tokens_[nextToken_] : ExpressionToken{{}, '\0'};
  ++nextToken_;
}

void CExpressionEvaluator::ParseExpression(int depth) {
  ParseTerm(depth);
  while (IsAdditive(currentToken_)) {
    const std::string_view op = currentToken_.text;
    Advance();
    ParseTerm(depth);
    AppendOperator(op);
  }
}

void CExpressionEvaluator::ParseTerm(int depth) {
  ParseFactor(depth);
  while (IsMultiplicative(currentToken_)) {
    const std::string_view op = currentToken_.text;
    Advance();
    ParseFactor(depth);
    AppendOperator(op);
  }
}

void CExpressionEvaluator::ParseFactor(int depth) {
  bool negated = false;
  if (IsAdditive(currentToken_)) {
    negated = currentToken_.op == '-';
    Advance();
  }
  const bool mayNest = depth < kDeepestNesting;
  if (mayNest && currentToken_.op == '(') {
    Advance();
    ParseExpression(depth + 1);
    if (currentToken_.op == ')') Advance();
    if (negated) {
      AppendOperand(kMinusOne, false);
      AppendOperator("*");
    }
    return;
  }
  const PostfixFunction function = currentToken_.op == '\0' ? FindFunction(currentToken_.text) : nullptr;
  if (mayNest && function) {
    const std::string_view name = currentToken_.text;
    Advance();
    ParseFactor(depth + 1);
    AppendFunction(name, function, negated);
    return;
  }
  AppendOperand(currentToken_.text, negated);
  Advance();
}

// An operand that is no number (the empty token, an operator, a word, a group or a function
// nested too deeply) makes the whole evaluation fail; once one is found the rest are not read.
void CExpressionEvaluator::AppendOperand(std::string_view token, bool negated) {
  double value = 0;
  if (!unreadable_) {
    const std::optional<double> read = OperandValue(token, settings_);
    unreadable_ = !read;
    if (read) value = negated ? -*read : *read;
  }
  steps_.push_back({Step::Kind::kOperand, negated, token, value, nullptr});
}

void CExpressionEvaluator::AppendOperator(std::string_view op) {
  steps_.push_back({Step::Kind::kOperator, false, op, 0, nullptr});
}

void CExpressionEvaluator::AppendFunction(std::string_view name, PostfixFunction function, bool negated) {
  steps_.push_back({Step::Kind::kFunction, negated, name, 0, function});
}

double CExpressionEvaluator::Evaluate() {
  failed_ = false;
  stackCount_ = 0;
  if (unreadable_) return Fail();
  for (const Step& step : steps_) {
    if (!Run(step)) return Fail();
  }
  return Pop();
}

double CExpressionEvaluator::Fail() {
  failed_ = true;
  return 0;
}

bool CExpressionEvaluator::Run(const Step& step) {
  switch (step.kind) {
    case Step::Kind::kOperand: return Push(step.value);
    case Step::Kind::kOperator: {
      const double b = Pop();
      const double a = Pop();
      const std::optional<double> result = ApplyOperator(step.token[0], a, b);
      return result && Push(*result);
    }
    case Step::Kind::kFunction: {
      const std::optional<double> result = step.function(Pop());
      return result && Push(step.negated ? -*result : *result);
    }
  }
  return false;
}

bool CExpressionEvaluator::Push(double value) {
  if (stackCount_ == kStackSlots) return false;
  valueStack_[stackCount_++] = value;
  return true;
}

// An empty stack gives 0.
double CExpressionEvaluator::Pop() { return stackCount_ == 0 ? 0 : valueStack_[--stackCount_]; }

}  // namespace zelta
