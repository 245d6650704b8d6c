// Windows under Wayland: built programs and zte.exe started with QT_QPA_PLATFORM=wayland against a
// headless weston of the test's own must open their top-level windows there, with their titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/background_process.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "support/weston_server.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

struct WindowCase {
  const char* name;
  const char* line;   // the one statement of MAIN (UTF-8)
  const char* title;  // the title of the window it opens (UTF-8)
};

const WindowCase kProgramWindows[] = {
    {"message", "MSG \"Привет из Wayland\", \"Сообщение\"", "Сообщение"},
    {"input", "INPUT \"Введите ваше имя:\", \"Анкета\", \"Bob\"", "Анкета"},
    {"menu", "MENU \"Выберите цвет\", \"Цвета\", \"Красный\", \"Синий\"", "Цвета"},
    {"console", "IO CONSOLE, CONSOLE\r\nINIT \"Консоль\"\r\nWRITE \"Привет\"\r\nPAUSE", "Консоль"},
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

class WaylandWindows : public testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(weston.running()) << "weston could not be started"; }

  // The compositor's client settings, with a home and data folder of the test's own.
  std::map<std::string, std::string> Environment() const {
    std::map<std::string, std::string> environment = weston.ClientEnvironment();
    environment["ZELTA_UI"] = "gui";
    environment["HOME"] = temp.path().string();
    environment["XDG_DATA_HOME"] = (temp.path() / "data").string();
    environment["XDG_CONFIG_HOME"] = (temp.path() / "config").string();
    return environment;
  }

  test::WestonServer weston;
  test::TempFolder temp;
};

TEST_P(WaylandWindows, ProgramOpensItsWindowThere) {
  const WindowCase& window = GetParam();
  const test::RealToolchain toolchain(temp.path() / "tool", {"build.exe", "Zelta.dat"});
  const fs::path image = temp.path() / (std::string(window.name) + ".exe");
  const std::string source = test::Cp(std::string("FUNCTION MAIN {}\r\n") + window.line + "\r\nENDFUNC\r\n");
  ASSERT_EQ(toolchain.Build(source, image).exitStatus, 0);

  const test::BackgroundProcess program({image.string()}, Environment(), test::ProgramOutput::Discarded);
  ASSERT_TRUE(program.started());
  EXPECT_TRUE(weston.WaitForTopLevel(window.title)) << "no window \"" << window.title << "\" opened";
}

INSTANTIATE_TEST_SUITE_P(Statements, WaylandWindows, testing::ValuesIn(kProgramWindows),
                         [](const testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

TEST_F(WaylandWindows, EditorOpensItsWindowThere) {
  const fs::path sample = temp.Write("sample.ztc", test::Cp("FUNCTION MAIN {}\r\nHALT\r\nENDFUNC\r\n"));
  const test::BackgroundProcess editor({test::ToolchainFile("zte.exe").string(), sample.string()}, Environment(),
                                       test::ProgramOutput::Discarded);
  ASSERT_TRUE(editor.started());
  EXPECT_TRUE(weston.WaitForTopLevel("Zelta Editor 2.0 [" + sample.string() + "]"));
}

}  // namespace
}  // namespace zelta
