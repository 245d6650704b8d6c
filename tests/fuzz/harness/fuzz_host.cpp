/*
 * Both waiting hooks throw ProgramHalted, so a waiting fuzzed program ends at once.
 */
#include "harness/fuzz_host.h"

#include "interpreter/core/interpreter.h"

namespace zelta::fuzz {

void FuzzHost::ProcessEvents() { throw ProgramHalted{}; }

void FuzzHost::IdleForever() { throw ProgramHalted{}; }

}  // namespace zelta::fuzz
