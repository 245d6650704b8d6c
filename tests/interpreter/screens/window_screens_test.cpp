// Real windows of built programs on an X server of the test's own: the input window, the menu,
// the about window and the console window are found by their captions, grabbed, checked for the
// ink of their texts where the texts stand, and saved as PNG pictures: into the folder named by
// ZELTA_SCREENSHOT_DIR when it is set, for people to look at, else into the test's temporary folder.
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "interpreter/core/dialogs/about_details.h"
#include "support/background_process.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "support/xvfb_server.h"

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
    const char* keep = std::getenv("ZELTA_SCREENSHOT_DIR");
    pictures = keep && *keep ? fs::path(keep) : temp.path() / "screenshots";
    fs::create_directories(pictures);
  }

  // Builds a program of one MAIN with these lines and starts it on the test's display, its output
  // going nowhere, as from the desktop.
  void Start(const std::string& name, std::initializer_list<std::string_view> lines) {
    std::string source = "FUNCTION MAIN {}\r\n";
    for (const std::string_view line : lines) source += test::Cp(line) + "\r\n";
    source += "ENDFUNC\r\n";
    const fs::path image = temp.path() / (name + ".exe");
    ASSERT_EQ(toolchain.Build(source, image).exitStatus, 0);
    const std::map<std::string, std::string> environment = {{"DISPLAY", xvfb.displayName()},
                                                            {"ZELTA_UI", "gui"},
                                                            {"QT_QPA_PLATFORM", "xcb"},
                                                            {"HOME", temp.path().string()},
                                                            {"XDG_RUNTIME_DIR", temp.path().string()}};
    programs.push_back(std::make_unique<test::BackgroundProcess>(std::vector{image.string()}, environment,
                                                                 test::ProgramOutput::Discarded));
    ASSERT_TRUE(programs.back()->started());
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
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat"}};
  fs::path pictures;
  std::vector<std::unique_ptr<test::BackgroundProcess>> programs;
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

TEST_F(WindowScreens, ALongMenuItemIsCutAtItsEndInAWindowOfTheSameWidth) {
  Start("menu-long", {"MENU \"Что сделать?\", \"Длинный пункт\", \"Да\", "
                      "\"Сохранить все изменения в проекте и закрыть окно редактора\""});
  const QImage image = Screen("menu-long", "Длинный пункт");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 265);
  const int secondRow = 7 + 15 - 16 + 7 + 16 + 3 + 19;
  // The cut text starts at the row's left edge and its "…" stands near the right edge.
  EXPECT_GT(Ink(image, QRect(7, secondRow, 20, 16), IsDark), 10) << "the start of the long item";
  EXPECT_GT(Ink(image, QRect(image.width() - 30, secondRow, 23, 16), IsDark), 2) << "the ellipsis";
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
