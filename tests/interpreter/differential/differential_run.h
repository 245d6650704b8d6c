// Runs a generated program in this process twice, with the Interpreter's caches and without them
// (as ZELTA_NO_CACHE=1 turns them off), each run in a scratch folder of its own, and compares
// what the two runs did: the console's output and every dialog in order, the files left behind,
// and how the run ended.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "program_generator.h"

namespace zelta::differential {

// Limits of a compared run: few enough lines that thousands of programs run in seconds, calls
// shallow enough for an ordinary thread's stack, values short enough to meet the length limit.
inline constexpr uint64_t kRunLineBudget = 2500;
inline constexpr int32_t kRunCallDepthLimit = 40;
inline constexpr size_t kRunValueLengthLimit = 4096;
// The program's folder as APPPATH gives it: letters that variable names then replace.
inline constexpr const char* kRunAppPath = "/zelta/APP/";

// The ending of a run that ran every line of its budget.
inline constexpr std::string_view kBudgetRanOut = "the line budget ran out";

struct RunOutcome {
  std::string transcript;                    // console output and dialogs in order, UTF-8
  std::map<std::string, std::string> files;  // files left in the scratch folder: name -> bytes
  std::string ending;                        // how the run ended, and the lines it ran
};

// The program text as the Builder links it.
struct LinkedProgram {
  std::string text;
  std::string entryCode;
};

class DifferentialRunner {
 public:
  // Links and runs programs in subfolders of `scratch`, which is emptied as needed.
  explicit DifferentialRunner(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}

  // Links the program as build.exe does; throws std::runtime_error with the Builder's failure.
  LinkedProgram Link(const GeneratedProgram& program) const;
  // One run, in this process, in the scratch folder's subfolder of the run as its current folder.
  RunOutcome Run(const GeneratedProgram& program, const LinkedProgram& linked, bool caches) const;

 private:
  std::filesystem::path scratch_;
};

// Whether the run ended without a fault of the Interpreter (HALT, a return from MAIN or the line
// budget spent, not an exception out of it).
bool EndedCleanly(const RunOutcome& outcome);

// The first difference between the two runs, described; nothing when they did alike.
std::optional<std::string> FirstDifference(const RunOutcome& withCaches, const RunOutcome& withoutCaches);

// The program, its seed and the command that runs it alone, for reproducing a run by hand.
std::string ProgramReport(const GeneratedProgram& program);
// Everything a run did, printable.
std::string OutcomeReport(const RunOutcome& outcome);

}  // namespace zelta::differential
