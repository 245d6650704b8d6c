// Starts zte.exe on an Xvfb of its own with a temporary HOME, lets it settle, then measures the
// CPU time it uses over 10 seconds of idling (from /proc/<pid>/stat) and prints it as a share
// of one core. Target: under 1%.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/background_process.h"
#include "support/xvfb_server.h"

namespace {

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

// Measures the editor started with this HOME; false when it could not be started.
bool MeasureIdleEditor(const std::string& home) {
  zelta::test::XvfbServer xvfb(QSize(1280, 800));
  if (!xvfb.running()) return false;
  zelta::test::BackgroundProcess editor({std::string(ZELTA_TOOLCHAIN_DIR) + "/zte.exe"},
                                        {{"DISPLAY", xvfb.displayName()},
                                         {"HOME", home},
                                         {"XDG_DATA_HOME", home + "/data"},
                                         {"XDG_CONFIG_HOME", home + "/config"},
                                         {"QT_QPA_PLATFORM", "xcb"}});
  if (!editor.started()) return false;
  std::this_thread::sleep_for(std::chrono::seconds(4));
  const long before = CpuTicks(editor.pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const long after = CpuTicks(editor.pid());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double share = 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("zte.exe idle CPU over %.1f s: %ld ticks, %.2f%% of one core\n", seconds, after - before, share);
  return true;
}

}  // namespace

int main() {
  char home[] = "/tmp/zelta-idle-XXXXXX";
  if (!mkdtemp(home)) return 1;
  const bool measured = MeasureIdleEditor(home);
  std::filesystem::remove_all(home);
  return measured ? 0 : 1;
}
