/*
 * Tests the builder's startup layer: where hand-off builds put their files, how a numbered failure
 * becomes a message box, a standard-error line and an exit status, and how a windowed build uses
 * its window. Two fakes stand in for the user interface. ScriptedBoxes answers each box from a
 * fixed list and keeps every request it was shown. RecordingWindow wraps one of them and logs or
 * counts the calls the build makes on it, so a test can check both what was shown and in what
 * order.
 */
#include "builder/core/builder_startup.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <sstream>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

TEST(BuilderStartup, HandOffFilesLieInTheBuildFolder) {
  // The folder with and without its trailing slash must give identical paths, with no doubled or
  // missing separator.
  for (const char* folder : {"/t", "/t/"}) {
    const BuildData data = HandOffBuildData(folder);
    EXPECT_EQ(data.sourcePath, "/t/BUILD_") << folder;
    EXPECT_EQ(data.outputPath, "/t/BUILD_.EXE") << folder;
  }
}

// Answers each report with the next of its answers; records what it was shown.
class ScriptedBoxes : public MessageBoxes {
 public:
  explicit ScriptedBoxes(std::vector<std::optional<int>> answers) : answers_(std::move(answers)) {}
  // The request is stored before the hook runs and before the answer, so the hook and the test
  // both see it already in shown.
  std::optional<int> Show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    if (beforeAnswer) beforeAnswer();
    // at() throws once the build shows more boxes than the script has answers, so an unexpected
    // extra report fails the test instead of reading past the list.
    return answers_.at(shown.size() - 1);
  }
  std::vector<MessageBoxRequest> shown;
  // Runs while a box is open, before it is answered, so a test can change files on disk as if the
  // user fixed something during the report.
  std::function<void()> beforeAnswer;

 private:
  std::vector<std::optional<int>> answers_;
};

TEST(BuilderStartup, ReportShowsTheFailureAndIsAnsweredByAnyButton) {
  // An empty optional models a box nobody answered, and the second report must then return false.
  ScriptedBoxes boxes({kAnswerOk, std::nullopt});
  const StepRunner::Report report = ReportInMessageBoxes(boxes);
  EXPECT_TRUE(report(NumberedError(kPermissionDenied, "/t/BUILD_.EXE")));
  EXPECT_FALSE(report(NumberedError(kFileNotFound, "/t/Zelta.dat"))) << "nobody could answer";
  ASSERT_EQ(boxes.shown.size(), 2u);
  const MessageBoxRequest& first = boxes.shown[0];
  // The title carries the error's number: 70 for kPermissionDenied here and 53 for kFileNotFound
  // below.
  EXPECT_EQ(first.title, Cp("Ошибка 70"));
  EXPECT_EQ(first.icon, MessageIcon::Stop);
  EXPECT_EQ(first.buttons, MessageButtons::Ok);
  EXPECT_EQ(boxes.shown[1].title, Cp("Ошибка 53"));
}

TEST(BuilderStartup, ReportTextIsTheDescriptionThenTheFileThenTheCause) {
  struct Case {
    NumberedError error;
    const char* text;
  };
  // Each part goes on its own line and is left out when empty; the cause gets its first letter
  // upper-cased, while a cause starting with a path is kept as it is.
  const Case cases[] = {
      {NumberedError(kPermissionDenied, ""), "Отказано в разрешении"},
      {NumberedError(kPermissionDenied, "/t/BUILD_.EXE"), "Отказано в разрешении\n/t/BUILD_.EXE"},
      {NumberedError(kInvalidArgument, "", Cp("в программе нет функции MAIN")),
       "Недопустимый вызов процедуры или аргумент\nВ программе нет функции MAIN"},
      {NumberedError(kFileNotFound, "/c/x.zti", Cp("библиотека «x.zti» не найдена; искали: /t/LIB/x.zti, /c/x.zti")),
       "Файл не найден\n/c/x.zti\nБиблиотека «x.zti» не найдена; искали: /t/LIB/x.zti, /c/x.zti"},
      {NumberedError(kInvalidArgument, "", Cp("/c/a.ztc:2: символ U+00E9 отсутствует в кодовой странице 1251")),
       "Недопустимый вызов процедуры или аргумент\n/c/a.ztc:2: символ U+00E9 отсутствует в кодовой странице 1251"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportRequest(c.error).text, Cp(c.text)) << c.text;
}

// A window side that records what the build asked of it.
class RecordingWindow : public BuildWindow {
 public:
  explicit RecordingWindow(std::vector<std::optional<int>> answers) : boxes(std::move(answers)) {}
  MessageBoxes& Boxes() override {
    events.push_back("boxes");
    return boxes;
  }
  void Yield() override { ++yields; }
  // Logging the box count at this point shows that the finished picture comes after every report.
  void ShowFinished() override { events.push_back("shown after " + std::to_string(boxes.shown.size()) + " boxes"); }

  ScriptedBoxes boxes;
  std::vector<std::string> events;
  int yields = 0;
};

TEST(BuilderStartup, AWindowBuildServesEventsReportsInBoxesAndShowsThePictureLast) {
  std::setlocale(LC_ALL, "C.UTF-8");
  test::TempFolder temp;
  temp.Write("tool/Zelta.dat", "stub");
  // The included library does not exist yet, so the first attempt fails with one report and
  // succeeds once the hook writes the library.
  temp.Write("tool/BUILD_", "#INCLUDE late.zti\r\nFUNCTION MAIN\r\nLate\r\nENDFUNC");
  BuildData data = HandOffBuildData(temp.slashed() + "tool/");
  const BuildEnvironment env{temp.slashed() + "tool/", temp.slashed(), '.', {}};
  RecordingWindow window({kAnswerOk});
  std::ostringstream standardError;
  // The library appears while the report is shown.
  window.boxes.beforeAnswer = [&] { temp.Write("tool/LIB/late.zti", "FUNCTION Late\r\nENDFUNC"); };
  // Status 0 means the retry after the answered report succeeded, and the single scripted answer
  // allows exactly one box.
  EXPECT_EQ(BuildWithWindow(data, env, window, standardError), 0);
  EXPECT_EQ(window.events, (std::vector<std::string>{"boxes", "shown after 1 boxes"}));
  EXPECT_GT(window.yields, 0);
  EXPECT_EQ(standardError.str(), "");
  // The executable begins with the bytes of Zelta.dat, which this test wrote as stub.
  EXPECT_EQ(test::ReadBytes(temp.path() / "tool" / "BUILD_.EXE").substr(0, 4), "stub");
}

TEST(BuilderStartup, ExitStatusIsTheFailuresNumberAfterItsLine) {
  std::setlocale(LC_ALL, "C.UTF-8");
  struct Case {
    std::optional<NumberedError> failure;
    int status;
    const char* standardError;
  };
  // A failure is one line: the program name, the error number and its description, then the file
  // in parentheses or the cause after a colon. The exit status is that number, and no failure
  // gives 0 with no output.
  const Case cases[] = {
      {std::nullopt, 0, ""},
      {NumberedError(kFileNotFound, "/t/Zelta.dat"), 53, "build.exe: Ошибка 53: Файл не найден (/t/Zelta.dat)\n"},
      {NumberedError(kOverflow, ""), 6, "build.exe: Ошибка 6: Переполнение\n"},
      {NumberedError(kInvalidArgument, "", Cp("в программе нет функции MAIN")), 5,
       "build.exe: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream standardError;
    EXPECT_EQ(ExitStatus(c.failure, standardError), c.status);
    EXPECT_EQ(standardError.str(), c.standardError);
  }
}

}  // namespace
}  // namespace zelta
