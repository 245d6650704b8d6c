// One finding of the checker and its line: "file:line:column: warning|error: text [Z-code]".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

enum class Severity { Warning, Error };

struct Diagnostic {
  std::string file;    // as the source or its #INCLUDE names it
  size_t line = 0;     // from 1
  size_t column = 0;   // from 1, in characters of the line as written
  Severity severity = Severity::Warning;
  std::string_view code;  // "Z001", ...
  std::string text;    // code page 1251
};

// The diagnostic's line, code page 1251, without a line end.
std::string FormatDiagnostic(const Diagnostic& diagnostic);

size_t CountOf(const std::vector<Diagnostic>& diagnostics, Severity severity);

}  // namespace zelta
