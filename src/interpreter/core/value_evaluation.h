// Values: every value is a text. EvaluateValue cuts a value text into pieces at "&" outside
// quotes; a quoted piece is a literal; in any other piece the named constants and then the
// variables are replaced by their values, and a piece that then looks numeric is computed.
// A value that would grow beyond the interpreter's valueLengthLimit throws NumberedError
// (overflow) instead of being made.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/core/variables/value_plan.h"
#include "interpreter/core/variables/variable_store.h"

namespace zelta {

struct Interpreter;

// A caller that evaluates the same text each time (a program line's) may pass what it remembers of
// the text's plan, so that the plan is found without hashing the text.
std::string EvaluateValue(Interpreter& interpreter, std::string_view text, RememberedPlan* remembered = nullptr);
// The same value for a variable to keep: a whole number computed from a text of one piece is kept
// as the number, its text written only when it is asked for.
MadeValue MakeValue(Interpreter& interpreter, std::string_view text, RememberedPlan* remembered = nullptr);
// Sets a variable to a computed number as NumberText writes it; with the caches on, a whole number
// is kept as the number.
void SetComputedNumber(Interpreter& interpreter, VariableRecord& variable, double value);

// SET name, text where text begins with the variable that the statement sets: when evaluating the
// text and assigning it would leave that variable's value at its start, the rest of the text is
// evaluated and added to the value where it is, so that building a long text one piece at a time
// costs the pieces, not the whole text each time. False, with nothing done, when the text is not
// of that kind (or the caches are off): the caller then evaluates and assigns.
bool AppendInPlace(Interpreter& interpreter, std::string_view name, std::string_view text);
// Whether a text is of that kind at all: its first piece, before an "&", is the name itself. Most
// texts are ruled out here, before the variable is looked for and the text's plan found.
bool MayAppendInPlace(std::string_view name, std::string_view text);
// AppendInPlace for a line that runs again: the text is one that MayAppendInPlace admitted, and the
// text's plan and the variable's place are remembered.
bool AppendInPlace(Interpreter& interpreter, std::string_view name, std::string_view text,
                   RememberedPlan& plan, RememberedPlace& place);

}  // namespace zelta
