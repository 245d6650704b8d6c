#include "interpreter/value_evaluation.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "interpreter/date_time_text.h"
#include "interpreter/interpreter.h"
#include "interpreter/number_text.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Cuts at every "&" outside double quotes, one piece at a time; pieces after the 50th are dropped.
class PieceCutter {
 public:
  explicit PieceCutter(std::string_view text) : text_(text) {}

  // The next piece; false when there is none left.
  bool Next(std::string_view& piece) {
    if (done_ || count_ == kMaxValuePieces) return false;
    ++count_;
    for (size_t i = start_; i < text_.size(); ++i) {
      if (text_[i] == '"') quoted_ = !quoted_;
      if (text_[i] == '&' && !quoted_) {
        piece = text_.substr(start_, i - start_);
        start_ = i + 1;
        return true;
      }
    }
    piece = text_.substr(start_);
    done_ = true;
    return true;
  }

 private:
  std::string_view text_;
  size_t start_ = 0;
  size_t count_ = 0;
  bool quoted_ = false;
  bool done_ = false;
};

// The upper case of every character, looked up without a call.
struct UpperTable {
  UpperTable() {
    for (int c = 0; c < 256; ++c) upper[static_cast<size_t>(c)] = UpperChar(static_cast<char>(c));
  }
  char operator()(char c) const { return upper[static_cast<unsigned char>(c)]; }
  std::array<char, 256> upper{};
};

const UpperTable kUpper;

// A piece under substitution. Names are searched in its upper-cased twin, which is made only once
// the piece holds a small letter (until then the text is its own twin). The set of characters
// the twin may hold rules most names out by their first character without a search.
class Piece {
 public:
  explicit Piece(std::string_view text) : text_(text) { NoteCharacters(text); }
  const std::string& text() const { return text_; }
  const std::string& upper() const { return hasSmallLetters_ ? upper_ : text_; }
  bool MayHold(char upperChar) const { return present_.test(static_cast<unsigned char>(upperChar)); }

  // Replaces every occurrence of the upper-cased name, the search going on after each inserted
  // value; true when the piece changed.
  bool Replace(std::string_view upperName, std::string_view value) {
    if (upperName.empty() || !MayHold(upperName[0])) return false;
    bool changed = false;
    for (size_t found = upper().find(upperName); found != std::string::npos;
         found = upper().find(upperName, found + value.size())) {
      changed = changed || text_.compare(found, upperName.size(), value) != 0;
      text_.replace(found, upperName.size(), value);
      if (hasSmallLetters_) {
        upper_.replace(found, upperName.size(), value);
        for (size_t i = found; i < found + value.size(); ++i) upper_[i] = kUpper(upper_[i]);
      }
      NoteCharacters(value);
    }
    return changed;
  }

 private:
  // Notes characters now in the text; the first small letter makes the twin.
  void NoteCharacters(std::string_view characters) {
    bool small = false;
    for (const char c : characters) {
      const char upper = kUpper(c);
      present_.set(static_cast<unsigned char>(upper));
      small = small || upper != c;
    }
    if (!small || hasSmallLetters_) return;
    hasSmallLetters_ = true;
    upper_ = text_;
    for (char& c : upper_) c = kUpper(c);
  }

  std::string text_;
  std::string upper_;
  bool hasSmallLetters_ = false;
  std::bitset<256> present_;
};

void ReplaceNamedConstants(Interpreter& interpreter, Piece& piece) {
  piece.Replace("DLGCANCEL", std::string_view("\0", 1));
  if (piece.MayHold('N') && piece.upper().find("NOW") != std::string::npos)
    piece.Replace("NOW", GeneralDateTimeNow(interpreter.settings));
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
  PieceCutter cutter(text);
  std::string result;
  for (std::string_view cut; cutter.Next(cut);) {
    const std::string_view trimmed = Trim(cut);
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
