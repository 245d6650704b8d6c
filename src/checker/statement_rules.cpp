#include <algorithm>
#include <set>

#include "builder/core/function_name_index.h"
#include "builder/core/keyword_prefix.h"
#include "checker/checker_messages.h"
#include "checker/rules.h"
#include "checker/statement_keywords.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using checker_messages::Join;

bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

bool IsNameCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The part of a line that the Builder tests for a function name at its start (after an
// assignment's "=" unless a double quote comes first), and where it starts.
size_t CallTestStart(std::string_view text) {
  const size_t equals = text.find('=');
  const size_t quote = text.find('"');
  const bool afterEquals = equals != std::string_view::npos && (quote == std::string_view::npos || equals < quote);
  size_t start = afterEquals ? equals + 1 : 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return start;
}

// The function that the Builder puts at the start of a text: the last one in header order whose
// name begins it.
class CalledFunctions {
 public:
  explicit CalledFunctions(const ProgramOutline& outline) : outline_(outline), names_(NamesOf(outline)) {}

  const FunctionSpan* At(std::string_view text) const {
    const std::optional<size_t> called = names_.LastNameStarting(text);
    return called ? &outline_.functions[*called] : nullptr;
  }

 private:
  static std::vector<std::string_view> NamesOf(const ProgramOutline& outline) {
    std::vector<std::string_view> names;
    for (const FunctionSpan& f : outline.functions) names.push_back(f.name);
    return names;
  }

  const ProgramOutline& outline_;
  FunctionNameIndex names_;
};

void CheckCapturedCall(const ProgramLine& line, const CalledFunctions& calls, std::vector<Diagnostic>& out) {
  // A header's own name is replaced first; only its keyword is left to capture.
  const bool header = IsFunctionHeader(line.text);
  const std::string_view tested = header ? std::string_view("FUNCTION $") : std::string_view(line.text);
  const size_t start = header ? 0 : CallTestStart(tested);
  const std::string_view rest = tested.substr(start);
  const FunctionSpan* called = calls.At(rest);
  if (!called || called->name.size() >= rest.size() || !IsNameCharacter(UpperChar(rest[called->name.size()]))) return;
  const std::string_view word = std::string_view(line.text).substr(start, rest.find(' '));
  out.push_back(FindingAt(line, start, Severity::Warning, "Z009",
                          Join("«"_cp1251, word, "» станет вызовом функции "_cp1251, called->name,
                               ": её имя — начало этого слова"_cp1251)));
}

bool IsKnownWord(std::string_view word, std::string_view line, const ProgramOutline& outline,
                 const CalledFunctions& calls) {
  if (std::ranges::any_of(kStatementKeywords, [word](std::string_view k) { return IsKeyword(word, k); })) return true;
  if (calls.At(line) != nullptr) return true;
  const std::string upperWord = ToUpper(word);
  return std::ranges::any_of(outline.variables, [&](const Variable& v) { return v.name == upperWord; });
}

bool IsStatementLine(std::string_view text) {
  return !IsFunctionHeader(text) && !IsFunctionEnd(text) && !IsIfLine(text) && !IsEndIfLine(text) &&
         !IsForLine(text) && !NextLineVariable(text) && !AssignmentOf(text);
}

void CheckUnknownKeyword(const ProgramLine& line, const ProgramOutline& outline, const CalledFunctions& calls,
                         std::vector<Diagnostic>& out) {
  if (!IsStatementLine(line.text) || line.text.empty() || !(IsLetter(line.text.front()) || line.text.front() == '_')) return;
  const std::string_view word = FirstWord(line.text);
  if (IsKnownWord(word, line.text, outline, calls)) return;
  out.push_back(FindingAt(line, 0, Severity::Warning, "Z008",
                          Join("«"_cp1251, word,
                               "» — не оператор и не функция программы: строка будет только вычислена как значение"_cp1251)));
}

void CheckNestedIfs(const std::vector<ProgramLine>& lines, const FunctionSpan& f, std::vector<Diagnostic>& out) {
  size_t depth = 0;
  for (size_t i = f.header + 1; i < f.end; ++i) {
    if (IsIfLine(lines[i].text)) {
      if (depth > 0)
        out.push_back(FindingAt(lines[i], 0, Severity::Warning, "Z013",
                                std::string("IF внутри другого IF: его тело выполнится при истинном своём условии, "
                                            "даже когда внешнее условие ложно"_cp1251)));
      ++depth;
    } else if (IsEndIfLine(lines[i].text) && depth > 0) {
      --depth;
    }
  }
}

// Cuts a word off the front of `rest` at its first blank; the word, and `rest` after the blank.
std::string_view CutWord(std::string_view& rest) {
  const size_t blank = rest.find(' ');
  const std::string_view word = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view() : Trim(rest.substr(blank + 1));
  return word;
}

// The word that must stand after a bound (TO, STEP, or any other word: its text plays no part).
// An operator or a number there means the bound before it held a blank.
bool IsBoundSeparator(std::string_view word) { return !word.empty() && std::ranges::all_of(word, IsLetter); }

// "FOR I = 1 TO N + 1": every bound ends at its first blank, so in the end the bound is N, "+"
// stands where STEP would, and the step is 1.
void CheckLoopBounds(const ProgramLine& line, std::vector<Diagnostic>& out) {
  const std::string_view text = line.text;
  const size_t equals = text.find('=');
  if (!IsForLine(text) || equals == std::string_view::npos) return;
  std::string_view rest = TrimLeft(text.substr(equals + 1));
  const size_t startPosition = static_cast<size_t>(rest.data() - text.data());
  CutWord(rest);
  const bool startHeldBlank = !IsBoundSeparator(CutWord(rest));
  const size_t endPosition = static_cast<size_t>(rest.data() - text.data());
  const bool endHeldBlank =
      !startHeldBlank && rest.find(' ') != std::string_view::npos && (CutWord(rest), !IsBoundSeparator(CutWord(rest)));
  if (!startHeldBlank && !endHeldBlank) return;
  out.push_back(FindingAt(line, startHeldBlank ? startPosition : endPosition, Severity::Warning, "Z014",
                          std::string("граница цикла с пробелом: берётся только текст до первого пробела"_cp1251)));
}

}  // namespace

void CheckStatements(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out) {
  const CalledFunctions calls(outline);
  for (const ProgramLine& line : lines) {
    CheckCapturedCall(line, calls, out);
    CheckUnknownKeyword(line, outline, calls, out);
    CheckLoopBounds(line, out);
  }
  for (const FunctionSpan& f : outline.functions) CheckNestedIfs(lines, f, out);
}

}  // namespace zelta
