/*
 * Runs the checks over a project read together with its libraries. The reader's failures come
 * first, then Z001 for a missing MAIN, then the structure, statement and name rules over one
 * shared outline. All findings are then sorted by place.
 */
#include "checker/checker.h"

#include <algorithm>
#include <tuple>

#include "checker/program_lines.h"
#include "checker/program_outline.h"
#include "checker/rules.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

void CheckMain(const std::string& source, const ProgramOutline& outline, std::vector<Diagnostic>& out) {
  if (std::ranges::any_of(outline.functions, [](const FunctionSpan& f) { return f.name == "MAIN"; })) return;
  out.push_back({source, 1, 1, Severity::Error, "Z001",
                 std::string("в программе нет функции MAIN: программу нельзя собрать"_cp1251)});
}

}  // namespace

std::vector<Diagnostic> CheckProgram(const std::string& source, const std::string& toolFolder,
                                     const std::string& sourceFolder) {
  ProgramLines program = ReadProgramLines(source, toolFolder, sourceFolder);
  std::vector<Diagnostic> diagnostics = std::move(program.failures);
  // With no lines and some failure there is nothing to outline.
  if (program.lines.empty() && !diagnostics.empty()) return diagnostics;  // the project itself is unreadable
  const ProgramOutline outline = OutlineProgram(program.lines);
  CheckMain(source, outline, diagnostics);
  CheckStructure(program.lines, outline, diagnostics);
  CheckStatements(program.lines, outline, diagnostics);
  CheckNames(program.lines, outline, diagnostics);
  // Stable, so findings at the same place keep the order the checks gave them; files sort by their
  // names as strings.
  std::ranges::stable_sort(diagnostics, [](const Diagnostic& a, const Diagnostic& b) {
    return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
  });
  return diagnostics;
}

}  // namespace zelta
