// A program running beside a test, started with settings on top of the test's own environment,
// and ended and reaped with the object.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace zelta::test {

enum class ProgramOutput {
  Inherited,  // standard output goes where the test's goes
  Discarded,  // standard output goes nowhere, as for a program started from the desktop
};

class BackgroundProcess {
 public:
  // `command` is the program's path followed by its arguments.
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
