// What a build needs from the window system in GUI mode: its reports as message boxes, window
// events served while it runs, and the picture window shown once it has finished. The Qt side
// (builder/ui) is a module that build.exe carries inside itself and loads only in GUI mode, so a
// build on the terminal, or a start with nothing to build, never loads Qt.
#pragma once

#include "platform/message_box.h"

namespace zelta {

class BuildWindow {
 public:
  virtual ~BuildWindow() = default;

  virtual MessageBoxes& Boxes() = 0;
  // Lets the window system process pending events, not more often than every 10 ms.
  virtual void Yield() = 0;
  // Enables and shows the picture window and lets it be drawn: the instant before the Builder ends.
  virtual void ShowFinished() = 0;
};

}  // namespace zelta
