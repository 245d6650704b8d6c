/*
 * Warns about variable names that replacement in expressions would read wrongly, and about INC or
 * DEC on variables not declared PUBLIC. The rules read the outline's variables in declaration
 * order, since replacement goes through the publics first, then the running function's locals.
 * CheckNames runs the four rules, and CheckProgram sorts what they add.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "builder/core/keyword_prefix.h"
#include "checker/checker_messages.h"
#include "checker/rules.h"
#include "checker/statement_keywords.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using checker_messages::Join;

void CheckConstantsInNames(const std::vector<ProgramLine>& lines, const ProgramOutline& outline,
                           std::vector<Diagnostic>& out) {
  // Each variable is reported once, for the first entry of kNamedConstants that its name holds.
  for (const Variable& v : outline.variables) {
    const auto constant =
        std::ranges::find_if(kNamedConstants, [&](std::string_view c) { return v.name.find(c) != std::string::npos; });
    if (constant == kNamedConstants.end()) continue;
    out.push_back(FindingAt(lines[v.line], v.position, Severity::Warning, "Z010",
                            Join("в имени переменной "_cp1251, v.name, " есть "_cp1251, *constant,
                                 ": в выражениях оно заменяется раньше, и переменную по имени не прочесть"_cp1251)));
  }
}

// The variables an expression in a function sees, in the order it replaces them: the publics,
// then the function's locals.
std::vector<const Variable*> VisibleIn(int function, const ProgramOutline& outline) {
  std::vector<const Variable*> visible;
  for (const Variable& v : outline.variables)
    if (v.isPublic || v.function == function) visible.push_back(&v);
  return visible;
}

// A name that holds the name of a variable replaced before it is broken before its turn comes.
// Publics are replaced first, then the running function's locals, each in the order made.
void CheckNamesInNames(const std::vector<ProgramLine>& lines, const ProgramOutline& outline,
                       std::vector<Diagnostic>& out) {
  std::vector<const Variable*> publics;
  std::map<int, std::vector<const Variable*>> locals;
  // Publics go to one list and locals to a list per function; both keep declaration order.
  for (const Variable& v : outline.variables) (v.isPublic ? publics : locals[v.function]).push_back(&v);
  std::vector<std::pair<const Variable*, const Variable*>> found;  // broken, breaking
  const auto check = [&](const Variable* breaking, const Variable* broken) {
    // A name never breaks itself; with publics "A" then "AB", AB holds A and is reported, while
    // "AB" then "A" gives nothing, as AB is replaced first.
    if (broken->name != breaking->name && broken->name.find(breaking->name) != std::string::npos)
      found.emplace_back(broken, breaking);
  };
  for (size_t later = 0; later < publics.size(); ++later)
    for (size_t earlier = 0; earlier < later; ++earlier) check(publics[earlier], publics[later]);
  // The map walks functions in ascending number; each local is set against every public and the
  // earlier locals of its own function only.
  for (const auto& [function, own] : locals)
    for (size_t later = 0; later < own.size(); ++later) {
      for (const Variable* p : publics) check(p, own[later]);
      for (size_t earlier = 0; earlier < later; ++earlier) check(own[earlier], own[later]);
    }
  // Findings go out in the order found: public pairs first, then function by function.
  for (const auto& [broken, breaking] : found)
    out.push_back(FindingAt(lines[broken->line], broken->position, Severity::Warning, "Z011",
                            Join("имя переменной "_cp1251, broken->name, " содержит имя переменной "_cp1251,
                                 breaking->name, ", которая заменяется в выражениях раньше: "_cp1251, broken->name,
                                 " так не прочесть"_cp1251)));
}

// The literal text a line stores in a variable («V = "..."», «VAR V, "..."», «SET V, "..."»): the
// variable's name and where the text starts.
std::optional<std::pair<std::string, size_t>> StoredLiteral(std::string_view text) {
  std::string name;
  size_t valueStart = 0;
  // «V = "x"»: the value starts after the "=".
  if (const auto assignment = AssignmentOf(text)) {
    name = assignment->name;
    valueStart = assignment->equals + 1;
  } else {
    const std::string_view keyword = FirstWord(text);
    if (!IsKeyword(keyword, "VAR") && !IsKeyword(keyword, "PUBLIC") && !IsKeyword(keyword, "SET")) return std::nullopt;
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // «SET V, "x"» gives name V; the comma is at 5, so the value is sought from 6.
    name = ToUpper(Trim(ArgumentText(text.substr(0, comma))));
    valueStart = comma + 1;
  }
  const std::string_view value = Trim(text.substr(valueStart));
  // The value must be quoted at both ends and at least two bytes long; the returned offset is that
  // of its opening quote in the line.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"' || name.empty()) return std::nullopt;
  return std::pair(name, static_cast<size_t>(value.data() - text.data()));
}

// A variable's value is searched again for every variable replaced after it, so a name inside a
// stored text is replaced when the text is read through the variable.
void CheckNamesInStoredTexts(const std::vector<ProgramLine>& lines, const ProgramOutline& outline,
                             std::vector<Diagnostic>& out) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto literal = StoredLiteral(lines[i].text);
    if (!literal) continue;
    const int function = outline.FunctionOf(i);
    // Lines outside any function are skipped.
    if (function < 0) continue;
    const std::vector<const Variable*> visible = VisibleIn(function, outline);
    // The holder is the first visible variable of that name; only variables after it in
    // replacement order can reach its text.
    const auto holder = std::ranges::find_if(visible, [&](const Variable* v) { return v->name == literal->first; });
    if (holder == visible.end()) continue;
    // The text is upper-cased, as the name from StoredLiteral is, and runs from the opening quote
    // to the line's end.
    const std::string upperText = ToUpper(std::string_view(lines[i].text).substr(literal->second));
    const auto later = std::find_if(holder + 1, visible.end(), [&](const Variable* v) {
      return upperText.find(v->name) != std::string::npos;
    });
    // Only the first later name found is reported.
    if (later == visible.end()) continue;
    out.push_back(FindingAt(lines[i], literal->second, Severity::Warning, "Z012",
                            Join("в тексте есть имя переменной "_cp1251, (*later)->name, ": при чтении "_cp1251,
                                 literal->first, " оно будет заменено её значением"_cp1251)));
  }
}

// The statements that count a variable up or down.
constexpr std::array<std::string_view, 2> kCountingStatements = {"INC", "DEC"};

void CheckIncrements(const std::vector<ProgramLine>& lines, const ProgramOutline& outline,
                     std::vector<Diagnostic>& out) {
  for (const ProgramLine& line : lines) {
    const std::string_view word = FirstWord(line.text);
    const auto keyword =
        std::ranges::find_if(kCountingStatements, [word](std::string_view k) { return IsKeyword(word, k); });
    if (keyword == kCountingStatements.end()) continue;
    const std::string_view arguments = ArgumentText(line.text);
    // The name runs up to the first comma of the arguments, upper-cased; an empty name is skipped.
    const std::string name = ToUpper(arguments.substr(0, arguments.find(',')));
    if (name.empty() || outline.IsPublic(name)) continue;
    // The finding points at the start of the arguments.
    out.push_back(FindingAt(line, static_cast<size_t>(arguments.data() - line.text.data()),
                            Severity::Warning, "Z015",
                            Join(*keyword, " ищет только общие переменные (PUBLIC), а "_cp1251, name,
                                 " не объявлена как PUBLIC: будет сообщение «INC: переменная не найдена.»"_cp1251)));
  }
}

}  // namespace

void CheckNames(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out) {
  // Findings at the same place keep this order after the stable sort in CheckProgram.
  CheckConstantsInNames(lines, outline, out);
  CheckNamesInNames(lines, outline, out);
  CheckNamesInStoredTexts(lines, outline, out);
  CheckIncrements(lines, outline, out);
}

}  // namespace zelta
