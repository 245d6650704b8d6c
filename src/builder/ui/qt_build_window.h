// The build's windows drawn with Qt: the application, the picture window frmMain and the report
// boxes. This is the module that build.exe loads from memory in GUI mode only (build_window.h).
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include "builder/core/build_window.h"
#include "builder/ui/frm_main.h"
#include "platform/ui/qt_message_box.h"

namespace zelta {

class QtBuildWindow : public BuildWindow {
 public:
  // Creates the application and the picture window, hidden and disabled, and lets the window
  // system process pending events once.
  QtBuildWindow(int& argc, char** argv);

  MessageBoxes& Boxes() override { return boxes_; }
  void Yield() override;
  void ShowFinished() override;

 private:
  QApplication application_;
  frmMain window_;
  QtMessageBoxes boxes_;
  QElapsedTimer sinceYield_;
};

}  // namespace zelta

// The module's entry: a new QtBuildWindow.
extern "C" __attribute__((visibility("default"))) zelta::BuildWindow* ZeltaCreateBuildWindow(int* argc, char** argv);
