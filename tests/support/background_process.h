// A program running beside a test, started with settings on top of the test's own environment,
// and ended and reaped with the object. It also ends when the test's process ends, whatever the
// way, so that nothing it started outlives the test or holds its output open.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace zelta::test {

enum class ProgramOutput {
  Inherited,  // standard output and standard error go where the test's go
  Discarded,  // standard output goes nowhere, as for a program started from the desktop
  Silent,     // neither goes anywhere
};

class BackgroundProcess {
 public:
  // `command` is the program (a path, or a name looked up in PATH) followed by its arguments.
  // Descriptors of the test that are not closed on exec stay open in the program.
  BackgroundProcess(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
                    ProgramOutput output = ProgramOutput::Inherited);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The test's own environment with the settings put on top, as NAME=value texts.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& settings);

}  // namespace zelta::test
