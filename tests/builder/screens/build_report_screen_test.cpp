// build.exe in GUI mode on an X server of the test's own: its window side, loaded from the module
// that it carries, shows the build error report as a real window.
#include <gtest/gtest.h>

#include <memory>

#include "support/background_process.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "support/xvfb_server.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

TEST(BuildReportScreen, AFailedBuildShowsItsReportInAWindow) {
  test::XvfbServer xvfb;
  ASSERT_TRUE(xvfb.running()) << "Xvfb could not be started";
  test::TempFolder temp;
  const test::RealToolchain toolchain{temp.path() / "tool", {"build.exe"}};
  temp.Write("tool/Zelta.dat", "stub");
  temp.Write("tool/BUILD_", "FUNCTION Other\r\nENDFUNC\r\n");
  const std::map<std::string, std::string> environment = {{"DISPLAY", xvfb.displayName()},
                                                          {"ZELTA_UI", "gui"},
                                                          {"QT_QPA_PLATFORM", "xcb"},
                                                          {"HOME", temp.path().string()},
                                                          {"XDG_RUNTIME_DIR", temp.path().string()}};
  const test::BackgroundProcess builder({(temp.path() / "tool" / "build.exe").string()}, environment,
                                        test::ProgramOutput::Silent);
  ASSERT_TRUE(builder.started());
  const std::optional<QImage> report = xvfb.GrabWindow("Ошибка 5");
  ASSERT_TRUE(report) << "no report showed";
  EXPECT_GT(report->width(), 200) << "the description and the cause fit in it";
  EXPECT_FALSE(fs::exists(toolchain.output())) << "no partial image while the report is shown";
}

}  // namespace
}  // namespace zelta
