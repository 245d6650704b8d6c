// Statements per second of the engine on typical programs: a counting loop, string building,
// recursion, and expressions among many public variables.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "interpreter/core/console.h"
#include "interpreter/core/engine.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/tty_host.h"

namespace zelta {
namespace {

// CR LF is appended after every line, the last one included.
std::string ProgramText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Loads the program and runs MAIN once per iteration; `linesPerRun` lines run each time.
void RunProgram(benchmark::State& state, const std::vector<std::string>& lines, double linesPerRun) {
  RegionalSettings settings;
  settings.decimalSeparator = ',';
  // The input is empty and the output is captured in memory, so no terminal traffic enters the
  // timing.
  std::istringstream in;
  std::ostringstream out;
  TtyHost host(in, out, false);
  Console console(in, out, false);
  const std::string text = ProgramText(lines);
  for (auto _ : state) {
    // A new Interpreter and a newly filled function table in each iteration mean no state carries
    // over between runs, and parsing the text is part of the measured time.
    Interpreter interpreter(settings, host, console);
    interpreter.functions = FillFunctionTable(text, [] {});
    benchmark::DoNotOptimize(CallFunction(interpreter, "MAIN", {}, {}));
  }
  // kIsRate divides by elapsed time, so linesPerRun times iterations gives statements per second.
  state.counters["statements/s"] =
      benchmark::Counter(linesPerRun * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void ForLoopOfAMillionPasses(benchmark::State& state) {
  // The two PUBLIC lines and the FOR line run once, then SET, INC and NEXT run on each of
  // 1,000,000 passes: 2 + 1 + 3,000,000.
  RunProgram(state,
             {"FUNCTION MAIN {}", "PUBLIC S, 0", "PUBLIC N, 0", "FOR I = 1 TO 1000000", "SET S, S + I * 2", "INC N",
              "NEXT I", "ENDFUNC"},
             2 + 1 + 3 * 1000000.0);
}
BENCHMARK(ForLoopOfAMillionPasses)->Unit(benchmark::kMillisecond);

void StringBuilding(benchmark::State& state) {
  // PUBLIC and FOR run once, then the eight body lines from SET through NEXT run on each of
  // 100,000 passes.
  RunProgram(state,
             {"FUNCTION MAIN {}", "PUBLIC TXT, \"\"", "FOR I = 1 TO 100000", "SET TXT, \"ab\" & I & \"cd\"",
              "LEFT TXT, 3", "MOVX QQ", "MID TXT, 2, 3", "MOVX WW", "LEN TXT & QQ & WW", "MOVX LL", "NEXT I",
              "ENDFUNC"},
             2 + 8 * 100000.0);
}
BENCHMARK(StringBuilding)->Unit(benchmark::kMillisecond);

// Lines that FIB n runs, its nested calls included.
double FibonacciLines(int n) { return n < 2 ? 4 : 9 + FibonacciLines(n - 1) + FibonacciLines(n - 2); }

void RecursiveFibonacciOf20(benchmark::State& state) {
  // The count is 1 for MAIN's call line plus FibonacciLines(20). That function counts 4 lines for
  // a call with n below 2, and 9 plus both nested calls otherwise: FibonacciLines(2) = 9 + 4 + 4 =
  // 17.
  RunProgram(state,
             {"FUNCTION MAIN {}", "FIB 20", "ENDFUNC", "FUNCTION FIB {n}", "VAR R, N", "IF N > 1", "FIB N - 1",
              "MOVX A", "FIB N - 2", "MOVX B", "SET R, A + B", "ENDIF", "RETURN R", "ENDFUNC"},
             1 + FibonacciLines(20));
}
BENCHMARK(RecursiveFibonacciOf20)->Unit(benchmark::kMillisecond);

void ExpressionsAmong200PublicVariables(benchmark::State& state) {
  std::vector<std::string> lines = {"FUNCTION MAIN {}"};
  for (int i = 1; i <= 200; ++i) {
    // Adding 1000 and dropping the leading digit pads the number to three digits: i = 7 gives
    // 1007, then 007, so the variable is P007.
    const std::string number = std::to_string(1000 + i).substr(1);
    lines.push_back("PUBLIC P" + number + ", " + std::to_string(i));
  }
  // The loop body reads four of the 200 public variables, spread from the first to the last.
  lines.insert(lines.end(), {"FOR I = 1 TO 10000", "SET R, P001 + P100 * P200 - P150", "NEXT I", "ENDFUNC"});
  // This counts the 200 PUBLIC lines and the FOR line once, then SET and NEXT on each of 10,000
  // passes: 200 + 1 + 20,000.
  RunProgram(state, lines, 200 + 1 + 2 * 10000.0);
}
BENCHMARK(ExpressionsAmong200PublicVariables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelta
