// The checker's cases: each code with a source that triggers it (where it must be reported) and a
// near miss that must not; a warning's case also says what both programs write when they run.
#pragma once

#include <string>
#include <vector>

namespace zelta::test {

struct CheckerCase {
  std::string code;
  std::string trigger;   // UTF-8, LF; the body of MAIN unless it holds FUNCTION
  std::string place;     // "line:column" in the trigger
  std::string nearMiss;
  // Warnings only: the console output of the trigger (the surprise) and of the near miss.
  std::string triggerOutput{};
  std::string nearMissOutput{};
};

// A program for a case's source: a source holding FUNCTION stands as written; otherwise it is
// the body of a MAIN that opens the console first and ends with HALT.
std::string CaseProgram(const std::string& source);

// A source as the user writes it: the UTF-8, LF text in code page 1251 with CR LF.
std::string SourceBytes(const std::string& utf8);

const std::vector<CheckerCase>& ErrorCases();
const std::vector<CheckerCase>& WarningCases();

}  // namespace zelta::test
