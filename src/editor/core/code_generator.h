// The code generator: lines of plain text become `write` statements that print them on the
// console, each ending with the line-break constant CrLf.
#pragma once

#include <string>
#include <vector>

namespace zelta {

// `  write "<line>" & CrLf` for every line, in order. The line is copied as it is: a double quote
// in it is not doubled, so such a statement is no well-formed string.
std::vector<std::string> GenerateWriteStatements(const std::vector<std::string>& lines);

}  // namespace zelta
