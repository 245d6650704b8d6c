#include "interpreter/core/value_evaluation.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "interpreter/core/date_time_text.h"
#include "interpreter/core/interpreter.h"
#include "limits/limits.h"
#include "numbers/value_numbers.h"
#include "platform/error_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Cuts at every "&" outside double quotes, one piece at a time; pieces after the last of kMaxValuePieces are dropped.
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

// A value that would grow beyond the limit fails with overflow before it is made.
void CheckValueLength(size_t length, size_t limit) {
  if (length > limit) throw NumberedError(kOverflow, {});
}

void AppendWithinLimit(std::string& value, std::string_view more, size_t limit) {
  CheckValueLength(value.size() + more.size(), limit);
  value += more;
}

// Characters and pairs of adjacent characters that a text may hold: a name is searched only
// when its first character and every pair of its characters may be there. Entries are only ever
// added, so the filter never rules out a name that the text holds.
class NameFilter {
 public:
  void AddCharacter(char upper) { Set(characters_, static_cast<unsigned char>(upper)); }
  // Pairs within upper[first, last), the text being the whole upper-cased piece; nothing until
  // pairs are asked for the first time.
  void AddPairs(std::string_view upper, size_t first, size_t last) {
    if (!hasPairs_) return;
    for (size_t i = first == 0 ? 1 : first; i < last && i < upper.size(); ++i)
      Set(pairs_, PairIndex(upper[i - 1], upper[i]));
  }
  bool MayHold(std::string_view upperName, std::string_view upper) {
    if (!Test(characters_, static_cast<unsigned char>(upperName[0]))) return false;
    if (upperName.size() == 1) return true;
    if (!hasPairs_) {
      hasPairs_ = true;
      AddPairs(upper, 1, upper.size());
    }
    for (size_t i = 1; i < upperName.size(); ++i)
      if (!Test(pairs_, PairIndex(upperName[i - 1], upperName[i]))) return false;
    return true;
  }
  bool MayHoldCharacter(char upper) const { return Test(characters_, static_cast<unsigned char>(upper)); }

 private:
  static constexpr size_t kPairBits = 4096;
  static size_t PairIndex(char a, char b) {
    return ((static_cast<unsigned char>(a) * 67u) ^ static_cast<unsigned char>(b)) % kPairBits;
  }
  template <size_t N>
  static void Set(std::array<uint64_t, N>& bits, size_t i) { bits[i / 64] |= uint64_t{1} << (i % 64); }
  template <size_t N>
  static bool Test(const std::array<uint64_t, N>& bits, size_t i) { return (bits[i / 64] >> (i % 64)) & 1; }

  std::array<uint64_t, 4> characters_{};
  std::array<uint64_t, kPairBits / 64> pairs_{};
  bool hasPairs_ = false;
};

// A piece under substitution. Names are searched in its upper-cased twin, which is made only once
// the piece holds a small letter (until then the text is its own twin).
class Piece {
 public:
  Piece(std::string_view text, size_t lengthLimit) : text_(text), lengthLimit_(lengthLimit) {
    NoteInserted(0, text.size());
  }
  const std::string& text() const { return text_; }
  const std::string& upper() const { return hasSmallLetters_ ? upper_ : text_; }
  bool MayHold(char upperChar) const { return filter_.MayHoldCharacter(upperChar); }

  // Replaces every occurrence of the upper-cased name, the search going on after each inserted
  // value; true when the piece changed.
  bool Replace(std::string_view upperName, std::string_view value) {
    if (upperName.empty() || !filter_.MayHold(upperName, upper())) return false;
    bool changed = false;
    for (size_t found = upper().find(upperName); found != std::string::npos;
         found = upper().find(upperName, found + value.size())) {
      changed = changed || text_.compare(found, upperName.size(), value) != 0;
      CheckValueLength(text_.size() - upperName.size() + value.size(), lengthLimit_);
      text_.replace(found, upperName.size(), value);
      if (hasSmallLetters_) {
        upper_.replace(found, upperName.size(), value);
        for (size_t i = found; i < found + value.size(); ++i) upper_[i] = kUpper(upper_[i]);
      }
      NoteInserted(found, value.size());
    }
    return changed;
  }

 private:
  // Notes the characters of text_[at, at + length); the first small letter makes the twin.
  void NoteInserted(size_t at, size_t length) {
    bool small = false;
    for (const char c : std::string_view(text_).substr(at, length)) {
      const char upper = kUpper(c);
      filter_.AddCharacter(upper);
      small = small || upper != c;
    }
    if (small && !hasSmallLetters_) {
      hasSmallLetters_ = true;
      upper_ = text_;
      for (char& c : upper_) c = kUpper(c);
    }
    filter_.AddPairs(upper(), at, at + length + 1);
  }

  std::string text_;
  size_t lengthLimit_;
  std::string upper_;
  bool hasSmallLetters_ = false;
  NameFilter filter_;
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
      if (trimmed.size() >= 2)
        AppendWithinLimit(result, trimmed.substr(1, trimmed.size() - 2), interpreter.valueLengthLimit);
      continue;
    }
    Piece piece(trimmed, interpreter.valueLengthLimit);
    ReplaceNamedConstants(interpreter, piece);
    bool numeric = ReplaceVariables(interpreter, interpreter.store.publics(), piece, true);
    numeric = ReplaceVariables(interpreter, interpreter.store.TopFrame(), piece, numeric);
    if (!numeric || interpreter.stringMode)
      AppendWithinLimit(result, piece.text(), interpreter.valueLengthLimit);
    else
      AppendWithinLimit(result, Compute(interpreter, piece.text()), interpreter.valueLengthLimit);
  }
  return result;
}

}  // namespace zelta
