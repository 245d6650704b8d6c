/*
 * Evaluates the whole input as an IF condition in a fresh fuzz interpreter, then matches the text
 * before the first line feed against the rest as a LIKE pattern.
 */
#include "fuzz_targets.h"
#include "interpreter/core/condition.h"
#include "interpreter/core/like_pattern.h"
#include "platform/error_numbers.h"
#include "harness/fuzz_input.h"
#include "harness/fuzz_interpreter.h"

namespace zelta::fuzz {

int FuzzConditions(const uint8_t* data, size_t size) {
  const std::string_view text = InputText(data, size);
  FuzzInterpreter interpreter;
  try {
    EvaluateCondition(interpreter.Get(), text);
  } catch (const NumberedError&) {
  }
  const auto [subject, pattern] = CutAt(text, '\n');
  // No try surrounds the match, so any exception it throws counts.
  MatchesLikePattern(subject, pattern);
  return 0;
}

}  // namespace zelta::fuzz
