// Function codes: the two bytes that follow "$" and name a function in the program text.
//
// The code of the n-th function header is (n div 256, n mod 256) whenever those two bytes survive
// the text rules of the Builder and the Interpreter. The rules that could break a code are: a blank
// (trimmed, and it ends a statement keyword), "=" and the double quote (the Builder's assignment
// rule), "{" (ends a header's name), and CR followed by LF (splits a line; a CR as the second byte
// could meet an LF that follows the name). Ordinals whose plain code breaks a rule take, in order,
// the next safe code from the range whose first byte is 0x80 or above, which no ordinal up to
// 32,767 uses. Letter case is no rule here: function names compare their code bytes exactly
// (see UpperFunctionName), so a code with a small letter never turns into another function's code.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

// The code of the function header with the given 1-based ordinal (1 to kMaxFunctionCount).
std::string MakeFunctionCode(int ordinal);

// True when a code made of these two bytes survives every text rule.
bool IsSafeFunctionCode(unsigned char first, unsigned char second);

// Upper-cases a function name for comparison. A name that starts with "$" keeps the two bytes of
// its function code as they are.
std::string UpperFunctionName(std::string_view name);

}  // namespace zelta
