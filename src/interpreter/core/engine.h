// The execution engine: runs program functions line by line, handling the control lines (IF,
// ENDIF, FOR, NEXT) itself and handing every other line to the statement dispatch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/core/function_table.h"
#include "interpreter/core/line_dispatch.h"
#include "interpreter/core/variables/variable_store.h"

namespace zelta {

struct Interpreter;

// Runs the function called `name` with the arguments of `argumentText`; when no function has
// that name, the value of `statementText` is the result instead.
std::string CallFunction(Interpreter& interpreter, std::string_view name, std::string_view argumentText,
                         std::string_view statementText);
// The same with the function already found (none: the value of `statementText`).
std::string CallFunction(Interpreter& interpreter, FunctionRecord* function, std::string_view argumentText,
                         std::string_view statementText);
// The same for a call line that runs again: its arguments are cut once and kept in `remembered`
// with their values' plans, and a whole number returned is handed back as the number.
MadeValue CallFunction(Interpreter& interpreter, FunctionRecord* function, std::string_view argumentText,
                       std::string_view statementText, std::vector<KeptArgument>& remembered);

// Reads "I = 1 TO 10 STEP 2"; what does not convert counts as 0.
LoopRecord ParseLoopHeader(Interpreter& interpreter, std::string_view header);

}  // namespace zelta
