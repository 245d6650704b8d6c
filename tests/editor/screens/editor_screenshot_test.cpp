// The Editor as a user sees it: zte.exe on an X server of the test's own (Xvfb), showing a
// highlighted sample; the screen is saved as a PNG in the build tree and must show the colours of
// the highlighter.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <filesystem>
#include <set>
#include <string>

#include "support/background_process.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"
#include "support/xvfb_server.h"

namespace zelta {
namespace {

// The sample touches most token kinds, with CRLF line ends: a header comment, a directive,
// FUNCTION and ENDFUNC, a quote comment, keywords, a "~like" operator and strings.
const char* const kSample =
    "/*** Проект создан 13.12.2026 в 00:03:26 ***/\r\n"
    "#INCLUDE Dialogs.zti\r\n"
    "function main\r\n"
    "  ' Приветствие пользователю\r\n"
    "  var name\r\n"
    "  set count = 3\r\n"
    "  input name, \"Как вас зовут?\", \"Zelta\"\r\n"
    "  if name ~like \"*a*\"\r\n"
    "    msg \"Привет, \" & name, \"Zelta\"\r\n"
    "  endif\r\n"
    "  for i = 1 to count step 1\r\n"
    "    write \"Строка \" & i, \"out.txt\"\r\n"
    "  next\r\n"
    "  halt\r\n"
    "endfunc\r\n";

// The part of the screen that is not the X server's black background: the Editor's window.
QRect WindowArea(const QImage& image) {
  // Every non-black pixel grows the rectangle, so the result is the bounding box of everything
  // drawn; an all-black screen gives an empty QRect.
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(0, 0, 0)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

struct ScreenColours {
  bool functionerGreen = false;
  bool stringBlue = false;
  size_t distinct = 0;
};

// The thresholds accept any strongly green or strongly blue pixel rather than one exact colour, so
// smoothing at glyph edges does not matter; the set of distinct colours stops growing at 1000,
// which bounds its size and is still far above the 20 the test needs.
ScreenColours Inspect(const QImage& image) {
  ScreenColours colours;
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (seen.size() < 1000) seen.insert(c.rgb());
      colours.functionerGreen |= c.green() > 100 && c.red() < 50 && c.blue() < 50;
      colours.stringBlue |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
    }
  }
  colours.distinct = seen.size();
  return colours;
}

TEST(EditorScreenshot, MainWindowShowsTheHighlightedSample) {
  test::TempFolder temp;
  const std::string sample = temp.Write("sample.ztc", test::Cp(kSample)).string();

  test::XvfbServer xvfb(QSize(1280, 800));
  ASSERT_TRUE(xvfb.running()) << "Xvfb did not start";
  const std::string display = xvfb.displayName();

  const std::string home = temp.path().string();
  // HOME and the XDG folders point into the temp folder, so whatever the Editor writes there, such
  // as its desktop file, lands inside the test's own tree.
  test::BackgroundProcess editor({test::ToolchainFile("zte.exe").string(), sample},
                                 {{"DISPLAY", display},
                                  {"HOME", home},
                                  {"XDG_DATA_HOME", home + "/data"},
                                  {"XDG_CONFIG_HOME", home + "/config"},
                                  {"QT_QPA_PLATFORM", "xcb"}});
  ASSERT_TRUE(editor.started());

  // The test's own QGuiApplication must reach the same Xvfb display to grab the Editor's screen,
  // so both variables are set before it is constructed.
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("DISPLAY", QByteArray::fromStdString(display));
  int argc = 1;
  char name[] = "editor_screenshot_test";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  QImage screen;
  ScreenColours colours;
  QElapsedTimer waited;
  waited.start();
  // The Editor starts and paints on its own schedule, so the screen is grabbed every 250 ms until
  // both colours show or 30 seconds pass; on a timeout the last grab is still saved and checked.
  do {
    QThread::msleep(250);
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    colours = Inspect(screen);
  } while (!(colours.functionerGreen && colours.stringBlue) && waited.elapsed() < 30000);

  // Only the window's bounding box is saved, not the whole black screen.
  ASSERT_TRUE(screen.copy(WindowArea(screen)).save(QStringLiteral(ZELTA_SCREENSHOT_PATH)));
  EXPECT_GT(colours.distinct, 20u) << "the screen is blank";
  EXPECT_TRUE(colours.functionerGreen) << "no green keyword on the screen";
  EXPECT_TRUE(colours.stringBlue) << "no blue string on the screen";
  EXPECT_TRUE(std::filesystem::exists(home + "/data/applications/zelta-editor.desktop"))
      << "the Editor registers its file types in the data folder it was given";
}

}  // namespace
}  // namespace zelta
