/*
 * Starts a headless weston compositor with its socket and log in a runtime folder of its own, and
 * tells tests when it is ready and which window titles clients set. The constructor launches
 * weston through BackgroundProcess and waits for its socket file. ClientEnvironment points clients
 * at that socket. WaitForTopLevel rereads the protocol log until a set_title request on an
 * xdg_toplevel carries the title. Both waits go through Eventually, with the same limit of 600
 * polls at 100 ms.
 */
#include "support/weston_server.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace zelta::test {
namespace {

constexpr const char* kSocketName = "wayland-zelta-test";
constexpr const char* kLogName = "weston.log";
constexpr int kPolls = 600;
constexpr std::chrono::milliseconds kPollInterval(100);

// Asks again every poll interval, up to a minute.
template <typename Condition>
bool Eventually(Condition condition) {
  // 600 polls of 100 ms make the minute; the check after the loop means a condition that turns
  // true during the last sleep still counts.
  for (int poll = 0; poll < kPolls; ++poll) {
    if (condition()) return true;
    std::this_thread::sleep_for(kPollInterval);
  }
  return condition();
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A string literal of the protocol log, as weston writes an argument of a request.
std::string ProtocolString(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

WestonServer::WestonServer() {
  // The compositor's socket lives in the runtime folder, which must be the user's alone.
  chmod(runtime_.path().c_str(), 0700);
  const std::string log = (runtime_.path() / kLogName).string();
  server_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocketName,
                               "--idle-time=0", "--logger-scopes=log,proto", "--log=" + log},
      std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", runtime_.path().string()}}, ProgramOutput::Silent);
  // If weston could not be started, running_ stays false without any wait.
  if (!server_->started()) return;
  // The socket file appears once weston listens, so its existence is taken as ready.
  running_ = Eventually([this] { return std::filesystem::exists(runtime_.path() / kSocketName); });
}

std::map<std::string, std::string> WestonServer::ClientEnvironment() const {
  // DISPLAY is set empty so that clients do not reach an X server instead of this compositor.
  return {{"XDG_RUNTIME_DIR", runtime_.path().string()},
          {"WAYLAND_DISPLAY", kSocketName},
          {"QT_QPA_PLATFORM", "wayland"},
          {"DISPLAY", ""}};
}

bool WestonServer::WaitForTopLevel(const std::string& title) const {
  const std::string request = ".set_title(" + ProtocolString(title) + ")";
  return Eventually([&] {
    // The whole log is reread on each poll, since weston keeps appending to it.
    std::istringstream log(ReadText(runtime_.path() / kLogName));
    for (std::string line; std::getline(log, line);) {
      const size_t at = line.find(request);
      // The request counts only when "xdg_toplevel@" appears at or before it on the same line, so
      // titles set on other objects do not match.
      if (at != std::string::npos && line.rfind("xdg_toplevel@", at) != std::string::npos) return true;
    }
    return false;
  });
}

}  // namespace zelta::test
