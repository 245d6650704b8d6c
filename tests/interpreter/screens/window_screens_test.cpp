// Real windows of built programs on an X server of the test's own: the input window, the menu,
// the about window and the console window are found by their captions, grabbed, checked for the
// ink of their texts where the texts stand, and saved as PNG pictures: into the folder named by
// ZELTA_SCREENSHOT_DIR when it is set, for people to look at, else into the test's temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QColor>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "interpreter/core/dialogs/about_details.h"
#include "screens/xvfb_server.h"
#include "support/process_run.h"
#include "support/temp_folder.h"

extern char** environ;

namespace zelta {
namespace {

namespace fs = std::filesystem;

bool IsDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
bool IsBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsLight(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) > 150; }
bool IsColoured(QRgb c) { return QColor(c).hsvSaturation() > 100; }
bool IsRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

// How many pixels of the rectangle (in pixels of the window) have the colour.
int Ink(const QImage& image, const QRect& area, bool (*colour)(QRgb)) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += colour(image.pixel(x, y)) ? 1 : 0;
  return count;
}

class WindowScreens : public testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb.running()) GTEST_FAIL() << "Xvfb could not be started";
    test::CopyFromToolchain(temp.path() / "tool", {"build.exe", "Zelta.dat"});
    const char* keep = std::getenv("ZELTA_SCREENSHOT_DIR");
    pictures = keep && *keep ? fs::path(keep) : temp.path() / "screenshots";
    fs::create_directories(pictures);
  }
  void TearDown() override {
    for (const pid_t program : programs) {
      kill(program, SIGKILL);
      waitpid(program, nullptr, 0);
    }
  }

  // Builds a program of one MAIN with these lines and starts it on the test's display, its output
  // going nowhere, as from the desktop.
  void Start(const std::string& name, std::initializer_list<std::string_view> lines) {
    std::string source = "FUNCTION MAIN {}\r\n";
    for (const std::string_view line : lines) source += test::Cp(line) + "\r\n";
    source += "ENDFUNC\r\n";
    temp.Write("tool/BUILD_", source);
    test::ProcessRun build;
    build.program = (temp.path() / "tool" / "build.exe").string();
    build.environment = {{"ZELTA_UI", "tty"}};
    ASSERT_EQ(test::RunProcess(build).exitStatus, 0);
    const fs::path image = temp.path() / (name + ".exe");
    fs::rename(temp.path() / "tool" / "BUILD_.EXE", image);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    for (const std::string& setting : {"DISPLAY=" + xvfb.displayName(), std::string("ZELTA_UI=gui"),
                                       std::string("QT_QPA_PLATFORM=xcb"), "HOME=" + temp.path().string(),
                                       "XDG_RUNTIME_DIR=" + temp.path().string()})
      environment.push_back(setting);
    std::vector<char*> envp;
    for (std::string& setting : environment) envp.push_back(setting.data());
    envp.push_back(nullptr);
    std::string program = image.string();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(started, 0);
    programs.push_back(pid);
  }

  QImage Screen(const std::string& name, const std::string& title) {
    const std::optional<QImage> image = xvfb.GrabWindow(title);
    if (!image) {
      ADD_FAILURE() << "no window \"" << title << "\" showed";
      return {};
    }
    EXPECT_TRUE(image->save(QString::fromStdString((pictures / (name + ".png")).string())));
    return *image;
  }

  test::XvfbServer xvfb;
  test::TempFolder temp;
  fs::path pictures;
  std::vector<pid_t> programs;
};

TEST_F(WindowScreens, TheInputWindowShowsItsPromptAndItsDefaultSelected) {
  Start("input", {"INPUT \"Введите ваше имя:\", \"Анкета\", \"Bob\""});
  const QImage image = Screen("input", "Анкета");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(267, 117));
  EXPECT_GT(Ink(image, QRect(7, 7, 253, 43), IsDark), 30) << "the prompt";
  EXPECT_GT(Ink(image, QRect(7, 49, 253, 24), IsColoured), 60) << "the default text, selected";
  EXPECT_GT(Ink(image, QRect(53, 84, 77, 28), IsDark), 10) << "the Ok caption";
  EXPECT_GT(Ink(image, QRect(137, 84, 77, 28), IsDark), 10) << "the Отмена caption";
}

TEST_F(WindowScreens, TheMenuShowsItsTextAndEachItemOnItsRow) {
  Start("menu", {"MENU \"Выберите цвет\", \"Цвета\", \"Красный\", \"Зелёный\", \"Синий\""});
  const QImage image = Screen("menu", "Цвета");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 265);
  EXPECT_EQ(image.pixel(2, image.height() - 3), qRgb(0xE0, 0xE0, 0xE0)) << "the light grey background";
  const int textHeight = 15;  // one line of the text, in pixels
  EXPECT_GT(Ink(image, QRect(7, 7, 250, textHeight), IsDark), 20) << "the menu text";
  // Rows of items follow the text: each 16 pixels high with about 3 pixels between them.
  const int firstRow = 7 + textHeight - 16 + 7 + 16 + 3;
  for (int row = 0; row < 3; ++row)
    EXPECT_GT(Ink(image, QRect(7, firstRow + row * 19, 252, 16), IsDark), 20) << "item " << row + 1;
}

TEST_F(WindowScreens, TheAboutWindowShowsItsShadowedTitleAndTheMakersLinks) {
  Start("about", {"ABOUT"});
  const QImage image = Screen("about", AboutCaption(BuiltAboutDetails()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(274, 127));
  EXPECT_GT(Ink(image, QRect(60, 10, 210, 40), IsRed), 5) << "the red shadow of the title";
  EXPECT_GT(Ink(image, QRect(60, 10, 210, 40), IsDark), 50) << "the black title";
  EXPECT_GT(Ink(image, QRect(7, 63, 260, 18), IsDark), 20) << "the maker's row";
  EXPECT_GT(Ink(image, QRect(91, 84, 180, 18), IsBlue), 20) << "the site link";
  EXPECT_GT(Ink(image, QRect(91, 105, 180, 18), IsBlue), 20) << "the e-mail link";
}

TEST_F(WindowScreens, AProgramWithoutATerminalWritesToAConsoleWindowOfItsOwn) {
  Start("console", {"IO CONSOLE, CONSOLE", "INIT \"Консоль\"", "WRITE \"Привет, мир!\"", "PAUSE"});
  const QImage image = Screen("console", "Консоль");
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(IsDark(image.pixel(image.width() / 2, image.height() / 2))) << "a black console";
  EXPECT_GT(Ink(image, QRect(0, 0, image.width(), 30), IsLight), 30) << "the written text";
}

}  // namespace
}  // namespace zelta
