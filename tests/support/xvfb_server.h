// An X server of the test's own (Xvfb on the first free display), and what a test needs of it:
// finding a top-level window by its title and grabbing its picture.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "support/background_process.h"

namespace zelta::test {

class XvfbServer {
 public:
  explicit XvfbServer(QSize screen = QSize(1024, 768));
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool running() const { return display_ != nullptr; }
  const std::string& displayName() const { return displayName_; }

  // The picture of the mapped top-level window with this title (UTF-8), once it shows; nothing
  // when no such window shows within a minute.
  std::optional<QImage> GrabWindow(const std::string& title);

 private:
  std::unique_ptr<BackgroundProcess> server_;
  std::string displayName_;
  void* display_ = nullptr;  // Display*
};

}  // namespace zelta::test
