// Statement dispatch: cuts a body line into its keyword and argument text and runs the statement
// that the keyword names; any other line is a call of a program function, or a value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/core/function_table.h"
#include "interpreter/core/line_dispatch.h"

namespace zelta {

struct Interpreter;

enum class StatementFlow { Next, Exit, Return };

// What a statement tells the running function: go on, leave (EXIT), or set the return value to
// the value of `returnText` (RETURN).
struct StatementOutcome {
  StatementFlow flow = StatementFlow::Next;
  std::string_view returnText;  // part of the statement's text
  RememberedPlan* returnPlan = nullptr;  // what the line remembers of returnText's plan
};

StatementOutcome ExecuteStatement(Interpreter& interpreter, std::string_view statement);

// What the statement's text is; the views point into `statement`, the callee into `functions`.
LineDispatch DispatchLine(const FunctionTable& functions, std::string_view statement);
// Runs the line; a line the running function keeps remembers its statement's work in it.
StatementOutcome RunDispatchedLine(Interpreter& interpreter, LineDispatch& line);

// The statement keywords, in the order in which they are tested.
std::vector<std::string_view> StatementKeywords();

}  // namespace zelta
