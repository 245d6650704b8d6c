// The checker's rules, each group in a file of its own; every rule adds its findings in line order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/diagnostic.h"
#include "checker/program_lines.h"
#include "checker/program_outline.h"

namespace zelta {

inline Diagnostic FindingAt(const ProgramLine& line, size_t position, Severity severity, std::string_view code,
                            std::string text) {
  return {*line.file, line.line, line.ColumnOf(position), severity, code, std::move(text)};
}

// MAIN, FUNCTION/ENDFUNC, IF/ENDIF and FOR/NEXT in balance, double quotes in pairs.
void CheckStructure(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out);

// Lines that do something else than they seem to: unknown keywords, calls captured by a shorter
// function name, an IF inside another, a loop bound with a blank.
void CheckStatements(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out);

// Variable names that expressions cannot read as written, and INC/DEC of names they cannot find.
void CheckNames(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out);

}  // namespace zelta
