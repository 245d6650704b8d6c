/*
 * Starts a child program with posix_spawnp and never waits for it in the caller. The argument
 * words and a filtered copy of the environment become null-terminated pointer arrays. FileActions
 * sets standard input, optional silencing and the working folder. A detached thread then waits for
 * the child so it is reaped when it ends. The string vectors behind the pointers must stay alive
 * and unchanged until the spawn call returns.
 */
#include "interpreter/core/host_services/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace zelta {
namespace {

// Name of the environment variable that carries the window style to the child.
constexpr const char* kWindowStyleVariable = "ZELTA_WINDOW_STYLE";

// The program's environment with the window style hint set on top.
std::vector<std::string> ChildEnvironment(const std::string& windowStyle) {
  std::vector<std::string> variables;
  const std::string prefix = std::string(kWindowStyleVariable) + "=";
  // Drops any inherited entry of the variable, so the child sees at most one; with an empty style
  // the variable is absent altogether.
  for (char** entry = environ; *entry; ++entry)
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) variables.emplace_back(*entry);
  if (!windowStyle.empty()) variables.push_back(prefix + windowStyle);
  return variables;
}

// The pointers point into the strings' own buffers, and the closing nullptr is the terminator
// posix_spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

class FileActions {
 public:
  explicit FileActions(const ChildStart& start) {
    posix_spawn_file_actions_init(&actions_);
    // Every child reads its standard input from /dev/null.
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    if (start.silent) {
      posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
      // Duplicating descriptor 1 onto 2 sends standard error to the same /dev/null.
      posix_spawn_file_actions_adddup2(&actions_, 1, 2);
    }
    if (!start.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions_, start.workingFolder.c_str());
  }
  // The actions object is destroyed with the wrapper, which is why copying is deleted.
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

void ReapWhenEnded(pid_t child) {
  std::thread([child] {
    // waitpid is retried only when a signal interrupts it; the exit status is discarded.
    while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::optional<pid_t> StartChild(const ChildStart& start) {
  // An empty argument list or an empty program name returns nothing without trying to spawn.
  if (start.arguments.empty() || start.arguments.front().empty()) return std::nullopt;
  // Copied because Pointers needs writable buffers.
  std::vector<std::string> arguments = start.arguments;
  std::vector<std::string> environment = ChildEnvironment(start.windowStyle);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  const FileActions actions(start);
  pid_t child = 0;
  // posix_spawnp searches PATH for the first word when it has no slash.
  if (posix_spawnp(&child, argv.front(), actions.get(), nullptr, argv.data(), envp.data()) != 0) return std::nullopt;
  ReapWhenEnded(child);
  return child;
}

}  // namespace zelta
