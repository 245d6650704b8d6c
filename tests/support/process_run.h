// Runs a program as a separate process with its standard input scripted, and collects what it
// wrote and how it ended.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zelta::test {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not end normally
  std::string out;
  std::string err;  // without the address sanitizer's notice about swapcontext (sanitizer builds)
};

struct ProcessRun {
  std::string program;
  std::vector<std::string> arguments;
  std::string workingFolder;                  // empty: the test's own
  std::string input;                          // standard input, then end of input
  std::map<std::string, std::string> environment;  // set on top of the test's own
  int timeoutSeconds = 30;
};

ProcessResult RunProcess(const ProcessRun& run);

}  // namespace zelta::test
