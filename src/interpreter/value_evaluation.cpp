#include "interpreter/value_evaluation.h"

#include <algorithm>
#include <array>

#include "interpreter/arguments/conversions.h"
#include "interpreter/date_time_text.h"
#include "interpreter/interpreter.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

struct Pieces {
  std::array<std::string_view, kMaxValuePieces> items;
  size_t count = 0;
};

// Cuts at every "&" outside double quotes; pieces after the 50th are dropped.
Pieces CutPieces(std::string_view text) {
  Pieces pieces;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < text.size() && pieces.count < kMaxValuePieces; ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == '&' && !quoted) {
      pieces.items[pieces.count++] = text.substr(start, i - start);
      start = i + 1;
    }
  }
  if (pieces.count < kMaxValuePieces) pieces.items[pieces.count++] = text.substr(start);
  return pieces;
}

// A piece under substitution, with its upper-cased twin for searching names ignoring case.
class Piece {
 public:
  explicit Piece(std::string_view text) : text_(text), upper_(ToUpper(text)) {}
  const std::string& text() const { return text_; }

  // Replaces every occurrence of the upper-cased name; true when the piece changed.
  template <typename ValueOf>
  bool Replace(std::string_view upperName, ValueOf&& valueOf) {
    size_t found = upper_.find(upperName);
    if (upperName.empty() || found == std::string::npos) return false;
    const std::string value = valueOf();
    const std::string upperValue = ToUpper(value);
    std::string text;
    std::string upper;
    bool changed = false;
    size_t from = 0;
    for (; found != std::string::npos; found = upper_.find(upperName, from)) {
      changed = changed || std::string_view(text_).substr(found, upperName.size()) != value;
      text.append(text_, from, found - from).append(value);
      upper.append(upper_, from, found - from).append(upperValue);
      from = found + upperName.size();
    }
    text.append(text_, from);
    upper.append(upper_, from);
    text_ = std::move(text);
    upper_ = std::move(upper);
    return changed;
  }

 private:
  std::string text_;
  std::string upper_;
};

void ReplaceNamedConstants(Interpreter& interpreter, Piece& piece) {
  piece.Replace("DLGCANCEL", [] { return std::string(1, '\0'); });
  piece.Replace("NOW", [&] { return GeneralDateTimeNow(interpreter.settings); });
  piece.Replace("CRLF", [] { return std::string("\r\n"); });
  piece.Replace("NEWLINE", [] { return std::string("\r\n"); });
  piece.Replace("CR", [] { return std::string("\r"); });
  piece.Replace("LF", [] { return std::string("\n"); });
  piece.Replace("TAB", [] { return std::string("\t"); });
  piece.Replace("APPPATH", [&] { return interpreter.appPath; });
}

// Substitutes the variables of one scope; false once a substituted value is no number.
bool ReplaceVariables(const Interpreter& interpreter, const VariableList& variables, Piece& piece, bool numeric) {
  for (const VariableRecord& variable : variables) {
    const bool changed = piece.Replace(variable.name, [&] { return variable.value; });
    if (changed && numeric) numeric = IsNumber(variable.value, interpreter.settings);
  }
  return numeric;
}

// A whole number of a few digits reads and writes back unchanged; no need to compute it.
bool IsPlainWholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1)) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Compute(Interpreter& interpreter, const std::string& piece) {
  if (IsPlainWholeNumber(piece)) return piece;
  std::string expression = piece;
  std::replace(expression.begin(), expression.end(), '.', interpreter.settings.decimalSeparator);
  CExpressionEvaluator& evaluator = interpreter.evaluator;
  evaluator.SetExpression(Trim(expression));
  const double value = evaluator.Evaluate();
  if (evaluator.Failed()) return piece;
  return NumberToText(value, interpreter.settings);
}

}  // namespace

std::string EvaluateValue(Interpreter& interpreter, std::string_view text) {
  const Pieces pieces = CutPieces(text);
  std::string result;
  for (size_t i = 0; i < pieces.count; ++i) {
    const std::string_view trimmed = Trim(pieces.items[i]);
    if (trimmed.empty()) continue;
    if (trimmed.front() == '"' && trimmed.back() == '"') {
      if (trimmed.size() >= 2) result.append(trimmed.substr(1, trimmed.size() - 2));
      continue;
    }
    Piece piece(trimmed);
    ReplaceNamedConstants(interpreter, piece);
    bool numeric = ReplaceVariables(interpreter, interpreter.store.publics(), piece, true);
    numeric = ReplaceVariables(interpreter, interpreter.store.TopFrame(), piece, numeric);
    if (!numeric || interpreter.stringMode)
      result += piece.text();
    else
      result += Compute(interpreter, piece.text());
  }
  return result;
}

}  // namespace zelta
