/*
 * Reads the input as a value text and then as an expression, in one fuzz interpreter whose
 * variables A and S hold a number and a text.
 */
#include "fuzz_targets.h"
#include "interpreter/core/value_evaluation.h"
#include "platform/error_numbers.h"
#include "harness/fuzz_input.h"
#include "harness/fuzz_interpreter.h"

namespace zelta::fuzz {

int FuzzValues(const uint8_t* data, size_t size) {
  const std::string_view text = InputText(data, size);
  FuzzInterpreter interpreter;
  Interpreter& running = interpreter.Get();
  // Written with the comma that FuzzSettings makes the decimal separator.
  running.store.AssignVariable("A", "12,5");
  running.store.AssignVariable("S", "text");
  try {
    EvaluateValue(running, text);
  } catch (const NumberedError&) {
  }
  // The expression evaluator runs outside any try, so an exception from it counts.
  running.evaluator.SetExpression(text);
  running.evaluator.Evaluate();
  return 0;
}

}  // namespace zelta::fuzz
