/*
 * Starts a program with fork and execvpe, from argument and environment arrays whose strings the
 * constructor keeps alive across the fork. A close-on-exec pipe reports a failed exec: the parent
 * reads either one byte or end of file. On a byte it reaps the child and leaves pid_ at -1. The
 * destructor sends SIGTERM to a started program and reaps it.
 */
#include "support/background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zelta::test {
namespace {

// The pointers point into texts, so texts must outlive the returned vector and must not change
// size meanwhile.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void SendNowhere(int descriptor) {
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, descriptor);
  close(nowhere);
}

// In the child, between fork and exec: only calls that are safe there. A failed exec writes a
// byte to `failed`, which is closed on a successful one.
[[noreturn]] void BecomeProgram(char* const* arguments, char* const* environment, ProgramOutput output, pid_t test,
                                int failed) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() == test) {  // else the test ended before the request took hold
    if (output != ProgramOutput::Inherited) SendNowhere(STDOUT_FILENO);
    if (output == ProgramOutput::Silent) SendNowhere(STDERR_FILENO);
    execvpe(arguments[0], arguments, environment);
  }
  const char failure = 1;
  // This byte can reach the parent only when exec failed, since a successful exec closes the
  // pipe's write end.
  [[maybe_unused]] const ssize_t written = write(failed, &failure, 1);
  _exit(127);
}

}  // namespace

// Entries whose name, the text before '=', is among the settings are dropped. The settings are
// then added, so each set name appears once, with its new value.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    if (!settings.contains(variable.substr(0, variable.find('=')))) environment.push_back(variable);
  }
  for (const auto& [name, value] : settings) environment.push_back(name + "=" + value);
  return environment;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& command,
                                     const std::map<std::string, std::string>& environment, ProgramOutput output) {
  std::vector<std::string> arguments = command;
  std::vector<std::string> settings = EnvironmentWith(environment);
  const std::vector<char*> argv = NullTerminated(arguments);
  const std::vector<char*> envp = NullTerminated(settings);
  const pid_t test = getpid();
  int execResult[2];
  // If the pipe cannot be made, no program is started and pid_ stays -1, so started() is false.
  if (pipe2(execResult, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) BecomeProgram(argv.data(), envp.data(), output, test, execResult[1]);
  close(execResult[1]);
  char failure;
  if (pid_ > 0 && read(execResult[0], &failure, 1) == 1) {
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  close(execResult[0]);
}

BackgroundProcess::~BackgroundProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace zelta::test
