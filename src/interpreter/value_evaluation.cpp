#include "interpreter/value_evaluation.h"

#include <algorithm>
#include <array>

#include "interpreter/date_time_text.h"
#include "interpreter/interpreter.h"
#include "interpreter/number_text.h"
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
  const std::string& upper() const { return upper_; }

  // Replaces every occurrence of the upper-cased name; true when the piece changed.
  bool Replace(std::string_view upperName, std::string_view value) {
    if (upperName.empty()) return false;
    bool changed = false;
    for (size_t found = upper_.find(upperName); found != std::string::npos;
         found = upper_.find(upperName, found + value.size())) {
      changed = changed || text_.compare(found, upperName.size(), value) != 0;
      text_.replace(found, upperName.size(), value);
      upper_.replace(found, upperName.size(), value);
      for (size_t i = found; i < found + value.size(); ++i) upper_[i] = UpperChar(upper_[i]);
    }
    return changed;
  }

 private:
  std::string text_;
  std::string upper_;
};

void ReplaceNamedConstants(Interpreter& interpreter, Piece& piece) {
  // Every constant holds one of these letters; most pieces hold none and skip the searches.
  if (piece.upper().find_first_of("ACLNT") == std::string::npos) return;
  piece.Replace("DLGCANCEL", std::string_view("\0", 1));
  if (piece.upper().find("NOW") != std::string::npos) piece.Replace("NOW", GeneralDateTimeNow(interpreter.settings));
  piece.Replace("CRLF", "\r\n");
  piece.Replace("NEWLINE", "\r\n");
  piece.Replace("CR", "\r");
  piece.Replace("LF", "\n");
  piece.Replace("TAB", "\t");
  piece.Replace("APPPATH", interpreter.appPath);
}

// Substitutes the variables of one scope; false once a substituted value is no number.
bool ReplaceVariables(const Interpreter& interpreter, const VariableList& variables, Piece& piece, bool numeric) {
  for (const VariableRecord& variable : variables) {
    const bool changed = piece.Replace(variable.name, variable.value);
    if (changed && numeric) numeric = HoldsNumber(variable.value, interpreter.settings);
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
  CExpressionEvaluator& evaluator = interpreter.evaluator;
  if (piece.find('.') == std::string::npos) {
    evaluator.SetExpression(Trim(piece));
  } else {
    std::string expression = piece;
    std::replace(expression.begin(), expression.end(), '.', interpreter.settings.decimalSeparator);
    evaluator.SetExpression(Trim(expression));
  }
  const double value = evaluator.Evaluate();
  if (evaluator.Failed()) return piece;
  return NumberText(value, interpreter.settings);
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
