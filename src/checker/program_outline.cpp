/*
 * Works out a program's functions and variables from its linked lines. Functions first turns
 * FUNCTION and ENDFUNC lines into spans of line indices. Declarations then walks each span's
 * header parameters and body lines for VAR, PUBLIC, SET, MOVX, READ, assignments and FOR loop
 * variables. Variables resolves these into one entry per public name and per function-local name.
 * OutlineProgram keeps that order because declarations are read through the spans, and lines
 * outside every span declare nothing.
 */
#include "checker/program_outline.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_set>

#include "builder/core/keyword_prefix.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

enum class Declared { Param, Local, Public, Assigned, Loop };

struct Declaration {
  std::string name;
  Declared kind;
  int function;
  size_t line;
  size_t position;
};

// The first argument of a statement's argument text (up to its first comma), and where it stands.
std::pair<std::string, size_t> FirstArgument(std::string_view text) {
  const std::string_view arguments = ArgumentText(text);
  const size_t start = arguments.empty() ? text.size() : static_cast<size_t>(arguments.data() - text.data());
  const std::string_view name = Trim(arguments.substr(0, arguments.find(',')));
  return {ToUpper(name), name.empty() ? start : static_cast<size_t>(name.data() - text.data())};
}

// The keyword statements that declare or set the variable named by their first argument.
struct DeclaringStatement {
  std::string_view keyword;
  Declared kind;
};

// Matched by IsKeyword against the line's first word; MOVX and READ set their variable just as SET
// does.
constexpr std::array<DeclaringStatement, 5> kDeclaringStatements = {{
    {"VAR", Declared::Local},
    {"PUBLIC", Declared::Public},
    {"SET", Declared::Assigned},
    {"MOVX", Declared::Assigned},
    {"READ", Declared::Assigned},
}};

// Names lie between the first '{' and the next '}', or the line's end when there is none, split at
// commas, and empty pieces as in '{a,,b}' are skipped; 'FUNCTION F{a, b}' gives A at 11 and B at
// 14.
void AddParameters(const ProgramLine& header, int function, size_t line, std::vector<Declaration>& out) {
  const std::string_view text = header.text;
  const size_t open = text.find('{');
  if (open == std::string_view::npos) return;
  const size_t close = text.find('}', open);
  std::string_view list = text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view name = Trim(list.substr(0, comma));
    if (!name.empty())
      out.push_back({ToUpper(name), Declared::Param, function, line, static_cast<size_t>(name.data() - text.data())});
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

// The order of the tests decides: a FOR line holds '=' but AssignmentOf refuses it, and
// assignments are tried before keyword statements, so 'SET = 1' is an assignment to SET.
void AddDeclaration(const ProgramLine& line, int function, size_t index, std::vector<Declaration>& out) {
  const std::string_view text = line.text;
  if (IsForLine(text)) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view name = Trim(text.substr(4, equals - 4));
    out.push_back({ToUpper(name), Declared::Loop, function, index, static_cast<size_t>(name.data() - text.data())});
  } else if (const auto assignment = AssignmentOf(text)) {
    const std::string_view name = Trim(text.substr(0, assignment->equals));
    out.push_back({assignment->name, Declared::Assigned, function, index, static_cast<size_t>(name.data() - text.data())});
  } else if (const auto statement = std::ranges::find_if(kDeclaringStatements,
                                                         [word = FirstWord(text)](const DeclaringStatement& s) {
                                                           return IsKeyword(word, s.keyword);
                                                         });
             statement != kDeclaringStatements.end()) {
    const auto [name, position] = FirstArgument(text);
    if (!name.empty()) out.push_back({name, statement->kind, function, index, position});
  }
}

// Declarations come function by function in header order, parameters before body lines; the header
// is left to AddParameters, the line at end is not scanned, and Variables relies on this order.
std::vector<Declaration> Declarations(const std::vector<ProgramLine>& lines, const ProgramOutline& outline) {
  std::vector<Declaration> declarations;
  for (size_t f = 0; f < outline.functions.size(); ++f) {
    const FunctionSpan& span = outline.functions[f];
    AddParameters(lines[span.header], static_cast<int>(f), span.header, declarations);
    for (size_t i = span.header + 1; i < span.end; ++i) AddDeclaration(lines[i], static_cast<int>(f), i, declarations);
  }
  return declarations;
}

// A name in a function (-1: the publics), hashed: the sets below are asked once per declaration.
struct ScopedName {
  int function;
  std::string_view name;
  bool operator==(const ScopedName&) const = default;
};

struct ScopedNameHash {
  size_t operator()(const ScopedName& n) const {
    return std::hash<std::string_view>{}(n.name) ^ static_cast<size_t>(n.function + 1) * 0x9E3779B97F4A7C15u;
  }
};

using ScopedNames = std::unordered_set<ScopedName, ScopedNameHash>;

// A loop variable is public unless its function has a local of that name; an assigned name is
// the public variable when one is declared, else a local.
bool DeclaresPublic(const Declaration& d, const std::unordered_set<std::string_view>& publics,
                    const ScopedNames& locals) {
  switch (d.kind) {
    case Declared::Public: return true;
    case Declared::Param:
    case Declared::Local: return false;
    case Declared::Assigned: return publics.contains(d.name);
    case Declared::Loop: return !locals.contains({d.function, d.name});
  }
  return false;
}

std::vector<Variable> Variables(const std::vector<Declaration>& declarations) {
  std::unordered_set<std::string_view> publics;
  ScopedNames locals(declarations.size());
  for (const Declaration& d : declarations) {
    if (d.kind == Declared::Public) publics.insert(d.name);
    if (d.kind == Declared::Param || d.kind == Declared::Local) locals.insert({d.function, d.name});
  }
  // Every assigned name that is not public becomes a local of its function here, so a FOR loop
  // over that name in the same function stays local too.
  for (const Declaration& d : declarations)
    if (d.kind == Declared::Assigned && !publics.contains(d.name)) locals.insert({d.function, d.name});
  std::vector<Variable> variables;
  // The first declaration of each name and owner (-1 for publics) gives the variable's line and
  // position: X = 1 in function 0 and PUBLIC X in function 1 give one public X first seen in
  // function 0, while X = 1 in two functions without PUBLIC X gives two locals.
  ScopedNames seen(declarations.size());
  for (const Declaration& d : declarations) {
    const bool isPublic = DeclaresPublic(d, publics, locals);
    const int owner = isPublic ? -1 : d.function;
    if (seen.insert({owner, d.name}).second) variables.push_back({d.name, isPublic, owner, d.line, d.position});
  }
  // Publics first, as expressions search them first; then each function's locals, parameters
  // first. The declarations come function by function, so the locals are in that order already.
  std::stable_partition(variables.begin(), variables.end(), [](const Variable& v) { return v.isPublic; });
  return variables;
}

// A header opens a span that reaches the end of the lines; an ENDFUNC closes it, a new header cuts
// it at itself, and an ENDFUNC with nothing open is ignored, so spans come in header order without
// overlapping. 'FUNCTION Sum{a}' is named SUM.
std::vector<FunctionSpan> Functions(const std::vector<ProgramLine>& lines) {
  std::vector<FunctionSpan> functions;
  bool open = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = lines[i].text;
    if (IsFunctionHeader(text)) {
      if (open) functions.back().end = i;
      const std::string_view rest = text.substr(8);
      functions.push_back({ToUpper(Trim(rest.substr(0, rest.find('{')))), i, lines.size()});
      open = true;
    } else if (IsFunctionEnd(text) && open) {
      functions.back().end = i;
      open = false;
    }
  }
  return functions;
}

}  // namespace

bool IsFunctionHeader(std::string_view text) { return StartsWithKeyword(text, "FUNCTION"); }
bool IsFunctionEnd(std::string_view text) { return StartsWithKeyword(text, "ENDFUNC"); }
bool IsIfLine(std::string_view text) { return StartsWithKeyword(text, "IF "); }
bool IsEndIfLine(std::string_view text) { return StartsWithKeyword(text, "ENDIF"); }
bool IsForLine(std::string_view text) { return StartsWithKeyword(text, "FOR "); }

// 'NEXT i' gives I; NEXT followed only by blanks gives nothing.
std::optional<std::string> NextLineVariable(std::string_view text) {
  if (!StartsWithKeyword(text, "NEXT ")) return std::nullopt;
  const std::string_view name = Trim(text.substr(5));
  if (name.empty()) return std::nullopt;
  return ToUpper(name);
}

std::optional<Assignment> AssignmentOf(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || IsIfLine(text) || IsForLine(text) || IsFunctionHeader(text))
    return std::nullopt;
  const size_t quote = text.find('"');
  // A quote before the '=' means the '=' may stand inside a string, as in MSG "a=b", so the line
  // is not an assignment; X = "a" still is.
  if (quote != std::string_view::npos && quote < equals) return std::nullopt;
  return Assignment{ToUpper(Trim(text.substr(0, equals))), equals};
}

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view ArgumentText(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : Trim(text.substr(blank + 1));
}

// The spans follow one another without overlapping, so only the last one that starts before the
// line can hold it.
int ProgramOutline::FunctionOf(size_t line) const {
  const auto after = std::ranges::upper_bound(functions, line, {}, [](const FunctionSpan& f) { return f.header; });
  if (after == functions.begin()) return -1;
  const auto candidate = std::prev(after);
  if (line <= candidate->header || line >= candidate->end) return -1;
  return static_cast<int>(candidate - functions.begin());
}

bool ProgramOutline::IsPublic(std::string_view name) const {
  // Variable names are stored upper-cased and compared exactly, so only an upper-cased name can
  // match.
  return std::ranges::any_of(variables, [name](const Variable& v) { return v.isPublic && v.name == name; });
}

ProgramOutline OutlineProgram(const std::vector<ProgramLine>& lines) {
  ProgramOutline outline;
  outline.functions = Functions(lines);
  outline.variables = Variables(Declarations(lines, outline));
  return outline;
}

}  // namespace zelta
