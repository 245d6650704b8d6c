// Starts zte.exe on an Xvfb of its own with a temporary HOME, lets it settle, then measures the
// CPU time it uses over 10 seconds of idling (from /proc/<pid>/stat) and prints it as a share
// of one core. Target: under 1%.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment, int fd3 = -1) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    if (!variable.starts_with("QT_QPA_PLATFORM=") && !variable.starts_with("DISPLAY=")) environment.push_back(variable);
  }
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<char*> args, env;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : environment) env.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// User and system CPU time of a process, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main() {
  char home[] = "/tmp/zelta-idle-XXXXXX";
  if (!mkdtemp(home)) return 1;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  const pid_t xvfb = Spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
                           pipeEnds[1]);
  close(pipeEnds[1]);
  std::string display;
  char c;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') display += c;
  close(pipeEnds[0]);
  if (display.empty()) return 1;

  const std::string folder = home;
  const pid_t editor = Spawn({std::string(ZELTA_TOOLCHAIN_DIR) + "/zte.exe"},
                             {"DISPLAY=:" + display, "HOME=" + folder, "XDG_DATA_HOME=" + folder + "/data",
                              "XDG_CONFIG_HOME=" + folder + "/config"});
  std::this_thread::sleep_for(std::chrono::seconds(4));
  const long before = CpuTicks(editor);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const long after = CpuTicks(editor);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double share = 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("zte.exe idle CPU over %.1f s: %ld ticks, %.2f%% of one core\n", seconds, after - before, share);
  End(editor);
  End(xvfb);
  std::filesystem::remove_all(home);
  return 0;
}
