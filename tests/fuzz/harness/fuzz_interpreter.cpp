/*
 * Builds the fuzz Interpreter with a comma decimal separator and a one-byte group separator, then
 * lowers its limits.
 */
#include "harness/fuzz_interpreter.h"

namespace zelta::fuzz {
namespace {

RegionalSettings FuzzSettings() {
  RegionalSettings settings;
  settings.decimalSeparator = ',';
  settings.groupSeparator = "\xA0";
  return settings;
}

}  // namespace

// Members are built in declaration order, so the console and host exist before the interpreter
// receives them.
FuzzInterpreter::FuzzInterpreter() : console_(in_, out_, false), interpreter_(FuzzSettings(), host_, console_) {
  interpreter_.callDepthLimit = kFuzzCallDepthLimit;
  interpreter_.lineBudget = kFuzzLineBudget;
  interpreter_.valueLengthLimit = kFuzzValueLengthLimit;
}

}  // namespace zelta::fuzz
