#include "interpreter/core/condition.h"

#include <array>
#include <climits>
#include <optional>
#include <string>

#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/like_pattern.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "platform/error_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using TextTest = bool (*)(const std::string&, const std::string&);
using OrderTest = bool (*)(int32_t, int32_t);

bool BeginsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// An operator compares its operands' texts, or the whole numbers they hold.
struct Operator {
  std::string_view name;
  TextTest text = nullptr;
  OrderTest order = nullptr;
};

// In table order; the first row whose name equals the upper-cased operator decides.
constexpr std::array kOperators = {
    Operator{"=", [](const std::string& a, const std::string& b) { return a == b; }},
    Operator{"<>", [](const std::string& a, const std::string& b) { return a != b; }},
    Operator{"<=", nullptr, [](int32_t a, int32_t b) { return a <= b; }},
    Operator{"=<", nullptr, [](int32_t a, int32_t b) { return a <= b; }},
    Operator{">=", nullptr, [](int32_t a, int32_t b) { return a >= b; }},
    Operator{"=>", nullptr, [](int32_t a, int32_t b) { return a >= b; }},
    Operator{"<", nullptr, [](int32_t a, int32_t b) { return a < b; }},
    Operator{">", nullptr, [](int32_t a, int32_t b) { return a > b; }},
    Operator{"~", [](const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); }},
    Operator{"BEGINS", [](const std::string& a, const std::string& b) { return BeginsWith(b, a); }},
    Operator{"~BEGINS", [](const std::string& a, const std::string& b) { return BeginsWith(ToLower(b), ToLower(a)); }},
    Operator{"ENDS", [](const std::string& a, const std::string& b) { return EndsWith(b, a); }},
    Operator{"~ENDS", [](const std::string& a, const std::string& b) { return EndsWith(ToLower(b), ToLower(a)); }},
    Operator{"CONSISTS", [](const std::string& a, const std::string& b) { return a.find(b) != std::string::npos; }},
    Operator{"~CONSISTS",
             [](const std::string& a, const std::string& b) { return ToLower(a).find(ToLower(b)) != std::string::npos; }},
    Operator{"LIKE", [](const std::string& a, const std::string& b) { return MatchesLikePattern(a, b); }},
    Operator{"~LIKE", [](const std::string& a, const std::string& b) { return MatchesLikePattern(ToLower(a), ToLower(b)); }},
};

// The row of the operator, compared upper-cased; -1 for none.
int32_t OperatorRow(std::string_view op) {
  const std::string upper = ToUpper(op);
  for (size_t row = 0; row < kOperators.size(); ++row)
    if (kOperators[row].name == upper) return static_cast<int32_t>(row);
  return -1;
}

// The whole number ConditionInteger reads from the value's text; a whole number kept as a number
// is that number when it fits.
int32_t WholeOf(const Interpreter& interpreter, const MadeValue& value) {
  if (!value.whole) return ConditionInteger(interpreter, value.text);
  if (*value.whole < INT32_MIN || *value.whole > INT32_MAX) throw NumberedError(kOverflow, {});
  return static_cast<int32_t>(*value.whole);
}

// Both operands are evaluated before the operator is looked at, the left one first.
uint8_t Holds(Interpreter& interpreter, const ConditionRecord& parts, int32_t row, RememberedPlan* leftPlan,
              RememberedPlan* rightPlan) {
  MadeValue a = MakeValue(interpreter, parts.left, leftPlan);
  MadeValue b = MakeValue(interpreter, parts.right, rightPlan);
  if (row < 0) return 0;
  const Operator& op = kOperators[static_cast<size_t>(row)];
  if (op.order) {
    const int32_t left = WholeOf(interpreter, a);
    return op.order(left, WholeOf(interpreter, b)) ? 1 : 0;
  }
  return op.text(std::move(a).Text(), std::move(b).Text()) ? 1 : 0;
}

// The condition cut as ParseCondition cuts it, or nothing when cutting it reports a fault.
std::optional<ConditionRecord> CutCleanly(std::string_view c);

bool IsOperatorChar(char c) { return c == '=' || c == '<' || c == '>' || c == '~'; }

// "X=5", "X<>5": the operator is the first operator character and, when the next one is "=",
// ">" or "<", that one too.
ConditionRecord CompactForm(std::string_view c) {
  size_t p = 0;
  while (p < c.size() && !IsOperatorChar(c[p])) ++p;
  if (p == c.size()) return {Trim(c), {}, {}};
  const bool twoChars = p + 1 < c.size() && (c[p + 1] == '=' || c[p + 1] == '>' || c[p + 1] == '<');
  const size_t n = twoChars ? 2 : 1;
  return {Trim(c.substr(0, p)), Trim(c.substr(p, n)), Trim(c.substr(p + n))};
}

std::optional<ConditionRecord> CutCleanly(std::string_view c) {
  if (c.find_first_of(" <>=~") == std::string_view::npos) return ConditionRecord{c, "<>", "0"};
  if (const size_t blank = c.find(' '); blank != std::string_view::npos) {
    const std::string_view left = Trim(c.substr(0, blank));
    const std::string_view rest = Trim(c.substr(blank + 1));
    const size_t second = rest.find(' ');
    if (second == std::string_view::npos) return std::nullopt;
    return ConditionRecord{left, Trim(rest.substr(0, second)), Trim(rest.substr(second + 1))};
  }
  return CompactForm(c);
}

}  // namespace

// The blank form reports an operator without right operand and then reads the compact form.
ConditionRecord ParseCondition(Interpreter& interpreter, std::string_view c) {
  if (const std::optional<ConditionRecord> parts = CutCleanly(c)) return *parts;
  ReportError(interpreter, messages::kBadComparison);
  return CompactForm(c);
}

uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition) {
  const ConditionRecord parsed = ParseCondition(interpreter, Trim(condition));
  return Holds(interpreter, parsed, OperatorRow(parsed.op), nullptr, nullptr);
}

uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition, ConditionMemo& memo) {
  if (!memo.cut && !memo.plain) {
    const std::optional<ConditionRecord> parts = CutCleanly(Trim(condition));
    memo.plain = !parts;
    if (parts) {
      memo.parts = *parts;
      memo.row = OperatorRow(parts->op);
      memo.cut = true;
    }
  }
  if (memo.plain) return EvaluateCondition(interpreter, condition);
  return Holds(interpreter, memo.parts, memo.row, &memo.left, &memo.right);
}

int32_t ConditionInteger(const Interpreter& interpreter, std::string_view value) {
  return value.empty() ? 0 : TextToLong(value, interpreter.settings);
}

}  // namespace zelta
