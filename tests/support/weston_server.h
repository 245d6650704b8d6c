// A Wayland compositor of the test's own: Debian's weston on its headless backend, in a runtime
// folder of its own, logging the protocol so that a test can see which windows clients open.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "support/background_process.h"
#include "support/temp_folder.h"

namespace zelta::test {

class WestonServer {
 public:
  WestonServer();
  WestonServer(const WestonServer&) = delete;
  WestonServer& operator=(const WestonServer&) = delete;

  // Whether the compositor accepts clients.
  bool running() const { return running_; }

  // What a Qt program needs to open its windows here and nowhere else.
  std::map<std::string, std::string> ClientEnvironment() const;

  // Whether a client gave a top-level window this title (UTF-8), waiting for it up to a minute.
  bool WaitForTopLevel(const std::string& title) const;

 private:
  TempFolder runtime_;
  std::unique_ptr<BackgroundProcess> server_;
  bool running_ = false;
};

}  // namespace zelta::test
