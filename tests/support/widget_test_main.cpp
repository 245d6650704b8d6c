// Widget tests run with a QApplication on the offscreen platform: no display is needed. HOME and
// the XDG folders are in a temporary folder so that nothing outside it is written. Programs they
// start (the Builder) report failures on the terminal form, which ends at once without an answer,
// instead of in a window nobody can close.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

int main(int argc, char** argv) {
  zelta::test::TempFolder home;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("ZELTA_UI", "tty", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
