// What the checker knows of a program's structure: its functions (header, body, end) and its
// variables (where each is first declared, whether it is public or local to a function), worked
// out from the lines by the same text rules that the Builder and the Interpreter apply.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/program_lines.h"

namespace zelta {

// The kinds of lines the Interpreter tells apart, by their first characters upper-cased.
bool IsFunctionHeader(std::string_view text);  // "FUNCTION" (the Builder's rule)
bool IsFunctionEnd(std::string_view text);     // "ENDFUNC"
bool IsIfLine(std::string_view text);          // "IF "
bool IsEndIfLine(std::string_view text);       // "ENDIF"
bool IsForLine(std::string_view text);         // "FOR "
// "NEXT " and a name: the loop variable's name, upper-cased and trimmed.
std::optional<std::string> NextLineVariable(std::string_view text);

// An assignment as the Builder rewrites it: "=" before any double quote, no IF or FOR line. The
// name upper-cased and trimmed, and the position of the "=".
struct Assignment {
  std::string name;
  size_t equals = 0;
};
std::optional<Assignment> AssignmentOf(std::string_view text);

// The first word of a line (up to its first blank) and the argument text after it.
std::string_view FirstWord(std::string_view text);
std::string_view ArgumentText(std::string_view text);

struct FunctionSpan {
  std::string name;   // upper-cased
  size_t header = 0;  // index into the program lines
  size_t end = 0;     // index of its ENDFUNC, or the number of lines when it has none
};

struct Variable {
  std::string name;  // upper-cased
  bool isPublic = false;
  int function = -1;        // the function a local belongs to
  size_t line = 0;          // index of the program line that first declares it
  size_t position = 0;      // where the name stands in that line
};

struct ProgramOutline {
  std::vector<FunctionSpan> functions;
  std::vector<Variable> variables;  // publics and locals, each in the order the program creates them

  // The function whose body holds a line; -1 outside every function.
  int FunctionOf(size_t line) const;
  bool IsPublic(std::string_view name) const;
};

ProgramOutline OutlineProgram(const std::vector<ProgramLine>& lines);

}  // namespace zelta
