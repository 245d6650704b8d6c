/*
 * Runs a program in a forked child with its three standard streams on pipes, feeds it the scripted
 * input and collects its output until a deadline. RunProcess makes the pipes and forks; the child
 * goes through ChildStart to exec the program. The parent polls output, error and input together,
 * so that neither side blocks on a full pipe. After the loop it kills a child that still holds its
 * output open, reaps it, and checks standard error for sanitizer reports before dropping the
 * stack-switch notice from it.
 */
#include "support/process_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace zelta::test {
namespace {

// Runs only in the forked child and never returns: exec replaces the process, a failed exec ends
// it with 127, and a working folder that cannot be entered ends it with 126.
void ChildStart(const ProcessRun& run, int in, int out, int err) {
  // The pipe ends are O_CLOEXEC, but the copies that dup2 makes on 0, 1 and 2 carry no
  // close-on-exec flag, so only these three survive execv.
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  if (!run.workingFolder.empty() && chdir(run.workingFolder.c_str()) != 0) _exit(126);
  for (const auto& [name, value] : run.environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(run.program.c_str()));
  for (const auto& argument : run.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(run.program.c_str(), argv.data());
  _exit(127);
}

// A sanitizer's report from the program fails the test that ran it, whatever else the test checks.
void FailOnSanitizerReport(const ProcessRun& run, const std::string& err) {
  for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", ": runtime error: "}) {
    if (err.find(sign) != std::string::npos) {
      ADD_FAILURE() << run.program << " reported a fault:\n" << err;
      return;
    }
  }
}

// The address sanitizer announces once per process that it cannot follow a switch of stacks
// perfectly; programs switch to their own large stack, so the notice says nothing of the program.
void DropSanitizerStackSwitchNotice(std::string& err) {
  const size_t notice = err.find("WARNING: ASan doesn't fully support makecontext/swapcontext");
  if (notice == std::string::npos) return;
  // The whole line holding the notice is removed, from just after the preceding newline (or the
  // start) through its own newline (or the end).
  const size_t lineStart = err.rfind('\n', notice);
  const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  const size_t lineEnd = err.find('\n', notice);
  err.erase(from, lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - from);
}

}  // namespace

ProcessResult RunProcess(const ProcessRun& run) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the exec'd program from holding the other pipe ends, so the parent sees
  // end of file once the child closes its output.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) ChildStart(run, in[0], out[1], err[1]);
  // The parent closes the child's ends; while it held the write ends of out and err, its reads
  // there would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // A child that exits before reading all its input would otherwise end the test with SIGPIPE on
  // the next write; the write fails instead and input is closed.
  signal(SIGPIPE, SIG_IGN);
  size_t inputSent = 0;
  // With no input the child sees end of input at once.
  if (run.input.empty()) close(in[1]);
  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
  bool outOpen = true, errOpen = true, inOpen = !run.input.empty();
  // The 100 ms poll timeout lets the deadline be checked even when no stream is ready.
  while ((outOpen || errOpen) && std::chrono::steady_clock::now() < deadline) {
    // A negative descriptor makes poll skip the input slot once input is done.
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
    if (poll(fds, 3, 100) <= 0) continue;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      // POLLHUP is taken as readable too, so a closed pipe gives a read of 0 and marks that stream
      // done.
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(got));
      else (i == 0 ? outOpen : errOpen) = false;
    }
    if (inOpen && (fds[2].revents & (POLLOUT | POLLERR))) {
      const ssize_t sent = write(in[1], run.input.data() + inputSent, run.input.size() - inputSent);
      if (sent > 0) inputSent += static_cast<size_t>(sent);
      if (sent < 0 || inputSent == run.input.size()) {
        close(in[1]);
        inOpen = false;
      }
    }
  }
  if (inOpen) close(in[1]);
  // Output still open here means the deadline passed; the child is killed so that waitpid cannot
  // hang.
  if (outOpen || errOpen) kill(pid, SIGKILL);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal, including the kill above, reports -1.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  FailOnSanitizerReport(run, result.err);
  DropSanitizerStackSwitchNotice(result.err);
  return result;
}

}  // namespace zelta::test
