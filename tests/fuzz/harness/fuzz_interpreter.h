// An Interpreter for one fuzz input: the closing user interface of FuzzHost, a console whose
// input is empty and whose output is dropped, and limits that fit the fuzzer's own stack.
#pragma once

#include <sstream>

#include "interpreter/core/console.h"
#include "interpreter/core/interpreter.h"
#include "harness/fuzz_host.h"

namespace zelta::fuzz {

// Calls nested in a fuzzed program: the fuzzer runs on an ordinary thread stack, not on the
// program stack of a real run, so the depth limit is far lower; the limit's path is the same.
inline constexpr int32_t kFuzzCallDepthLimit = 64;
// Program lines one fuzzed program may run: endless loops end here.
inline constexpr uint64_t kFuzzLineBudget = 20000;
// Characters of one value: the limit's path is the same as at the real limit, reached sooner.
inline constexpr size_t kFuzzValueLengthLimit = size_t{1} << 20;

class FuzzInterpreter {
 public:
  FuzzInterpreter();
  Interpreter& Get() { return interpreter_; }

 private:
  std::istringstream in_;
  std::ostringstream out_;
  FuzzHost host_;
  Console console_;
  Interpreter interpreter_;
};

}  // namespace zelta::fuzz
