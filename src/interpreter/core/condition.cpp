#include "interpreter/core/condition.h"

#include <array>
#include <functional>

#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/like_pattern.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using Test = bool (*)(const Interpreter&, const std::string&, const std::string&);

bool BeginsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
int32_t Whole(const Interpreter& interpreter, const std::string& value) { return ConditionInteger(interpreter, value); }

struct Operator {
  std::string_view name;
  Test test;
};

// In table order; the first row whose name equals the upper-cased operator decides.
constexpr std::array kOperators = {
    Operator{"=", [](const Interpreter&, const std::string& a, const std::string& b) { return a == b; }},
    Operator{"<>", [](const Interpreter&, const std::string& a, const std::string& b) { return a != b; }},
    Operator{"<=", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) <= Whole(i, b); }},
    Operator{"=<", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) <= Whole(i, b); }},
    Operator{">=", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) >= Whole(i, b); }},
    Operator{"=>", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) >= Whole(i, b); }},
    Operator{"<", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) < Whole(i, b); }},
    Operator{">", [](const Interpreter& i, const std::string& a, const std::string& b) { return Whole(i, a) > Whole(i, b); }},
    Operator{"~", [](const Interpreter&, const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); }},
    Operator{"BEGINS", [](const Interpreter&, const std::string& a, const std::string& b) { return BeginsWith(b, a); }},
    Operator{"~BEGINS", [](const Interpreter&, const std::string& a, const std::string& b) { return BeginsWith(ToLower(b), ToLower(a)); }},
    Operator{"ENDS", [](const Interpreter&, const std::string& a, const std::string& b) { return EndsWith(b, a); }},
    Operator{"~ENDS", [](const Interpreter&, const std::string& a, const std::string& b) { return EndsWith(ToLower(b), ToLower(a)); }},
    Operator{"CONSISTS", [](const Interpreter&, const std::string& a, const std::string& b) { return a.find(b) != std::string::npos; }},
    Operator{"~CONSISTS", [](const Interpreter&, const std::string& a, const std::string& b) { return ToLower(a).find(ToLower(b)) != std::string::npos; }},
    Operator{"LIKE", [](const Interpreter&, const std::string& a, const std::string& b) { return MatchesLikePattern(a, b); }},
    Operator{"~LIKE", [](const Interpreter&, const std::string& a, const std::string& b) { return MatchesLikePattern(ToLower(a), ToLower(b)); }},
};

bool IsOperatorChar(char c) { return c == '=' || c == '<' || c == '>' || c == '~'; }

// "X=5", "X<>5": the operator is the first operator character and, when the next one is "=",
// ">" or "<", that one too.
ConditionRecord CompactForm(std::string_view c) {
  size_t p = 0;
  while (p < c.size() && !IsOperatorChar(c[p])) ++p;
  if (p == c.size()) return {std::string(Trim(c)), {}, {}};
  const bool twoChars = p + 1 < c.size() && (c[p + 1] == '=' || c[p + 1] == '>' || c[p + 1] == '<');
  const size_t n = twoChars ? 2 : 1;
  return {std::string(Trim(c.substr(0, p))), std::string(Trim(c.substr(p, n))), std::string(Trim(c.substr(p + n)))};
}

}  // namespace

ConditionRecord ParseCondition(Interpreter& interpreter, std::string_view c) {
  if (c.find_first_of(" <>=~") == std::string_view::npos) return {std::string(c), "<>", "0"};
  if (const size_t blank = c.find(' '); blank != std::string_view::npos) {
    const std::string_view left = Trim(c.substr(0, blank));
    const std::string_view rest = Trim(c.substr(blank + 1));
    if (const size_t second = rest.find(' '); second != std::string_view::npos)
      return {std::string(left), std::string(Trim(rest.substr(0, second))), std::string(Trim(rest.substr(second + 1)))};
    ReportError(interpreter, messages::kBadComparison);
  }
  return CompactForm(c);
}

uint8_t EvaluateCondition(Interpreter& interpreter, std::string_view condition) {
  const ConditionRecord parsed = ParseCondition(interpreter, Trim(condition));
  const std::string a = EvaluateValue(interpreter, parsed.left);
  const std::string b = EvaluateValue(interpreter, parsed.right);
  const std::string op = ToUpper(parsed.op);
  for (const Operator& row : kOperators)
    if (row.name == op) return row.test(interpreter, a, b) ? 1 : 0;
  return 0;
}

int32_t ConditionInteger(const Interpreter& interpreter, std::string_view value) {
  return value.empty() ? 0 : TextToLong(value, interpreter.settings);
}

}  // namespace zelta
