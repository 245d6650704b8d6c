/*
 * Wraps the Qt application and frmMain behind BuildWindow, so the build keeps the window system
 * answered by calling Yield.
 */
#include "builder/ui/qt_build_window.h"

#include "platform/ui/qt_translations.h"

namespace zelta {

QtBuildWindow::QtBuildWindow(int& argc, char** argv) : application_(argc, argv) {
  InstallQtTranslations(application_);
  window_.setEnabled(false);
  QApplication::processEvents();
  sinceYield_.start();
}

void QtBuildWindow::Yield() {
  // Events are handled at most once per 10 ms, so frequent calls stay cheap.
  if (sinceYield_.elapsed() < 10) return;
  QApplication::processEvents();
  sinceYield_.restart();
}

void QtBuildWindow::ShowFinished() {
  window_.setEnabled(true);
  window_.show();
  QApplication::processEvents();
}

}  // namespace zelta

// The caller owns the new window.
extern "C" zelta::BuildWindow* ZeltaCreateBuildWindow(int* argc, char** argv) {
  return new zelta::QtBuildWindow(*argc, argv);
}
