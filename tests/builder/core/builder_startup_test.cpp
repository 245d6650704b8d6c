#include "builder/core/builder_startup.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

TEST(BuilderStartup, HandOffFilesLieInTheBuildFolder) {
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
  std::optional<int> Show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    return answers_.at(shown.size() - 1);
  }
  std::vector<MessageBoxRequest> shown;

 private:
  std::vector<std::optional<int>> answers_;
};

TEST(BuilderStartup, ReportShowsTheFailureAndIsAnsweredByAnyButton) {
  ScriptedBoxes boxes({kAnswerOk, std::nullopt});
  const StepRunner::Report report = ReportInMessageBoxes(boxes);
  EXPECT_TRUE(report(NumberedError(kPermissionDenied, "/t/BUILD_.EXE")));
  EXPECT_FALSE(report(NumberedError(kFileNotFound, "/t/Zelta.dat"))) << "nobody could answer";
  ASSERT_EQ(boxes.shown.size(), 2u);
  const MessageBoxRequest& first = boxes.shown[0];
  EXPECT_EQ(first.title, Cp("Ошибка 70"));
  EXPECT_EQ(first.text, Cp("Отказано в разрешении"));
  EXPECT_EQ(first.icon, MessageIcon::Stop);
  EXPECT_EQ(first.buttons, MessageButtons::Ok);
  EXPECT_EQ(boxes.shown[1].title, Cp("Ошибка 53"));
}

TEST(BuilderStartup, ExitStatusIsTheFailuresNumberAfterItsLine) {
  std::setlocale(LC_ALL, "C.UTF-8");
  struct Case {
    std::optional<NumberedError> failure;
    int status;
    const char* standardError;
  };
  const Case cases[] = {
      {std::nullopt, 0, ""},
      {NumberedError(kFileNotFound, "/t/Zelta.dat"), 53, "build.exe: Ошибка 53: Файл не найден (/t/Zelta.dat)\n"},
      {NumberedError(kOverflow, ""), 6, "build.exe: Ошибка 6: Переполнение\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream standardError;
    EXPECT_EQ(ExitStatus(c.failure, standardError), c.status);
    EXPECT_EQ(standardError.str(), c.standardError);
  }
}

}  // namespace
}  // namespace zelta
