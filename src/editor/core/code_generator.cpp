/*
 * Turns each line, in order, into an indented write statement, giving exactly one statement per
 * line; an empty input gives an empty vector.
 */
#include "editor/core/code_generator.h"

namespace zelta {

std::vector<std::string> GenerateWriteStatements(const std::vector<std::string>& lines) {
  std::vector<std::string> statements;
  statements.reserve(lines.size());
  for (const std::string& line : lines) statements.push_back("  write \"" + line + "\" & CrLf");
  return statements;
}

}  // namespace zelta
