// Random programs for comparing the Interpreter with and without its caches. A program is drawn
// whole from its seed: its text, the regional format it runs under, and the console's input.
// The programs lean on what a cache could get wrong: names inside names and inside values, named
// constants inside names, values that stop being numbers, string mode, loops that declare new
// variables, calls from frames with different locals, appends, the piece limit and failures.
#pragma once

#include <cstdint>
#include <string>

namespace zelta::differential {

struct GeneratedProgram {
  uint64_t seed = 0;
  std::string source;        // the project's text: code page 1251, CR LF
  bool decimalComma = true;  // the comma locale, else the point locale
  std::string consoleInput;  // the lines that console reads take, in UTF-8, each ended by LF
};

GeneratedProgram GenerateProgram(uint64_t seed);

// The functions a generated program may define besides MAIN, named ZF1, ZF2, ...
inline constexpr int kMaxGeneratedFunctions = 4;

}  // namespace zelta::differential
