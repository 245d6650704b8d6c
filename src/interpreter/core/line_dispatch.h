// What a body line is, worked out from its text alone: a statement and its handler, or a call of
// a program function (a value when no function has that name). A running function remembers it
// for each of its lines, so a line that runs again is not cut and looked up again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/core/condition.h"
#include "interpreter/core/control_line.h"
#include "interpreter/core/kept_arguments.h"
#include "interpreter/core/variables/value_plan.h"
#include "interpreter/core/variables/variable_store.h"

namespace zelta {

struct Interpreter;
struct StatementOutcome;
struct LineDispatch;

using StatementHandler = StatementOutcome (*)(Interpreter&, std::string_view arguments);
// A statement's handler for a line that remembers its work (the caches on): the same statement,
// with what the line keeps from one run to the next.
using LineHandler = StatementOutcome (*)(Interpreter&, LineDispatch& line);

inline constexpr int32_t kNoFunction = -1;

// What a statement keeps of its line between runs: its arguments cut once, the plans of their
// values, and where the variable it sets was found. Filled on the line's first run.
struct LineMemo {
  bool cut = false;    // a declaration's name, value and key below are worked out
  bool plain = false;  // the line cannot be cut once (cutting it fails): it runs the ordinary way
  std::string_view name;   // the first argument
  std::string_view value;  // the second argument
  std::string key;         // the name (MOVX: its argument) as a declaration stores it
  bool mayAppend = false;  // SET's value text begins with the name
  RememberedPlan valuePlan;
  RememberedPlace place;
  RememberedDeclaration declared;  // of the name, when it was missing
  std::vector<KeptArgument> arguments;  // cut from the line's argument text, as far as asked for
};

struct LineDispatch {
  bool known = false;          // false until worked out
  bool kept = false;           // kept by the running function: its statement may remember its work
  Control control = Control::kNone;  // set by the engine, which runs control lines itself
  std::string_view statement;  // the line trimmed; empty lines do nothing
  std::string_view word;       // the first word, as written
  std::string_view arguments;  // the text after it, trimmed
  StatementHandler run = nullptr;  // the statement's handler; none for a call
  LineHandler runLine = nullptr;   // the same remembering its work, for the statements that can
  int32_t callee = kNoFunction;    // the called function's place in the function table
  LineMemo memo;
  ConditionMemo condition;  // an IF line's
};

}  // namespace zelta
