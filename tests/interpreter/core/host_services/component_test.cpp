/*
 * Tests UseLibrary and RunLibraryCommand on a LibraryTable, and RegisterLibrary on its own. Each
 * test copies built libraries into a temporary program folder as .dll files and points
 * XDG_DATA_HOME into that folder, so the component registry starts empty. Failures show up in two
 * places: the reports callback collects report texts, and ScriptedBoxes records every message box
 * and answers from a queue. A first Use registers the library, creates its object and loads it,
 * and a failed registration or load is asked as Retry or Cancel.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/host_services/register_library.h"
#include "platform/error_numbers.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;
using test::TempFolder;

// Message boxes answered from a list; every box shown is kept.
class ScriptedBoxes : public MessageBoxes {
 public:
  // Answers are taken in order, and once the list is used up every further box gets no answer.
  std::optional<int> Show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return std::nullopt;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<MessageBoxRequest> shown;
  std::vector<int> answers;
};

// A program folder with component libraries copied into it, and a component registry of its
// own (XDG_DATA_HOME points into the temporary folder).
class ComponentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The registry lives under the temporary folder; TearDown unsets the variable rather than
    // restoring an earlier value.
    setenv("XDG_DATA_HOME", (temp.slashed() + "data").c_str(), 1);
    std::filesystem::create_directories(temp.path() / "prog");
  }
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }

  // Copies a built library into the program folder under `name`.dll.
  void Install(const std::string& built, const std::string& name) {
    std::filesystem::copy_file(built, temp.path() / "prog" / (name + ".dll"));
  }
  std::string Use(std::string_view name) { return UseLibrary(table, context, name).value_or("<none>"); }
  std::string Run(std::string_view name, std::string_view command, std::array<std::string, 5> parameters = {}) {
    return RunLibraryCommand(table, context, name, command, parameters).value_or("<none>");
  }

  TempFolder temp;
  ScriptedBoxes boxes;
  std::vector<std::string> reports;
  // The program folder ends in a slash, and the reporter captures this. context is declared after
  // temp, boxes and reports because it refers to them when it is built.
  LibraryContext context{temp.slashed() + "prog/", boxes, [this](std::string_view m) { reports.emplace_back(m); }};
  LibraryTable table;
};

TEST_F(ComponentTest, FirstUseRegistersTheLibraryThenLoadsIt) {
  Install(ZELTA_CALC_DLL, "Calc");
  // Use trims the name and the table keeps it upper-cased. After registration, "calc.data" finds
  // the class whatever its case.
  EXPECT_EQ(RegisteredLibrary("Calc.Data"), "");
  EXPECT_EQ(Use("  Calc "), "Calc 1.0");
  EXPECT_EQ(RegisteredLibrary("calc.data"), temp.slashed() + "prog/Calc.dll");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name, "CALC");
}

TEST_F(ComponentTest, RunSendsTheUpperCasedCommandWithFiveParameters) {
  Install(ZELTA_CALC_DLL, "Calc");
  Use("Calc");
  // The command is trimmed and upper-cased, and unnamed parameters are empty strings; "join"
  // leaves the empty ones out.
  EXPECT_EQ(Run("calc", " add ", {"1", "2"}), "3");
  EXPECT_EQ(Run("CALC", "Sub", {"7", "2", "1"}), "4");
  EXPECT_EQ(Run("Calc", "join", {"a", "", Cp("б"), "", "c"}), "a" + Cp("б") + "c");
  // COUNT gives 3 here, after the three earlier method calls on the object.
  EXPECT_EQ(Run("Calc", "count"), "3");
  EXPECT_TRUE(reports.empty());
}

TEST_F(ComponentTest, AFailingMethodAbandonsRun) {
  Install(ZELTA_CALC_DLL, "Calc");
  Use("Calc");
  try {
    // A method error comes back as a NumberedError carrying kInvalidArgument, not as a result
    // text.
    Run("Calc", "DIV", {"1", "0"});
    FAIL() << "a division by zero came back as a result";
  } catch (const NumberedError& failure) {
    EXPECT_EQ(failure.number(), kInvalidArgument);
  }
}

TEST_F(ComponentTest, RunOfALibraryNotAttachedIsReported) {
  Install(ZELTA_CALC_DLL, "Calc");
  Use("Calc");
  // A name that was never used gives no result and one report, with the name upper-cased.
  EXPECT_EQ(Run("other", "x"), "<none>");
  EXPECT_EQ(reports, std::vector<std::string>{Cp("RUN: Библиотека \"OTHER\" не загружена.")});
}

TEST_F(ComponentTest, TwoLibrariesAreBothReachedAndASecondUseAddsAnEntry) {
  Install(ZELTA_CALC_DLL, "Calc");
  Install(ZELTA_CALC_DLL, "Calc2");
  // Calc2.dll serves the class Calc.Data only, so its own class can never be created.
  boxes.answers = {kAnswerCancel};
  Use("Calc");
  Use("Calc2");
  // A second Use of the same library adds a new entry with its own object instead of reusing the
  // first one.
  Use("Calc");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].name, "CALC2");
  EXPECT_FALSE(table[1].object);
  EXPECT_TRUE(table[2].object);
  EXPECT_EQ(Run("Calc", "COUNT"), "0");
  EXPECT_EQ(Run("Calc", "COUNT"), "1");
  // The Calc2 entry has no object, so Run throws.
  EXPECT_THROW(Run("Calc2", "COUNT"), NumberedError);
}

TEST_F(ComponentTest, AMissingLibraryFileIsReportedAndAddsNoEntry) {
  // A missing file is only reported: no box is shown and no entry is added.
  EXPECT_EQ(Use("Nothing"), "<none>");
  EXPECT_EQ(reports, std::vector<std::string>{Cp("USE: Файл библиотеки не найден.")});
  EXPECT_TRUE(table.empty());
}

TEST_F(ComponentTest, RegistrationIsRetriedTwiceThenTheFailureIsAsked) {
  Install(std::string(ZELTA_TEST_COMPONENTS) + "unregistering.dll", "Never");
  // The error box for 429 offers Retry and Cancel. Retry makes another attempt, and Cancel ends
  // Use with no result but leaves an entry without an object.
  boxes.answers = {kAnswerRetry, kAnswerCancel};
  EXPECT_EQ(Use("Never"), "<none>");
  ASSERT_EQ(boxes.shown.size(), 2u);
  const MessageBoxRequest& box = boxes.shown[0];
  EXPECT_EQ(box.title, Cp("Внимание"));
  EXPECT_EQ(box.text, Cp("При выполнении программы возникла ошибка # 429: ") + ErrorDescription(429));
  EXPECT_EQ(box.icon, MessageIcon::Exclamation);
  EXPECT_EQ(box.buttons, MessageButtons::RetryCancel);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_FALSE(table[0].object);
}

TEST_F(ComponentTest, AFailingLoadIsAskedAndRetryRepeatsIt) {
  Install(std::string(ZELTA_TEST_COMPONENTS) + "failing_load.dll", "FailingLoad");
  // Each Retry shows the box again, so Retry, Retry, Cancel give three boxes, the last with error
  // 5.
  boxes.answers = {kAnswerRetry, kAnswerRetry, kAnswerCancel};
  EXPECT_EQ(Use("FailingLoad"), "<none>");
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[2].text, Cp("При выполнении программы возникла ошибка # 5: ") + ErrorDescription(5));
  EXPECT_TRUE(table[0].object) << "the object was created before Load failed";
}

TEST(RegisterLibrary, AnEntryStillRunningAfterTheWaitKeepsItsLibraryLoaded) {
  const std::string library = std::string(ZELTA_TEST_COMPONENTS) + "blocking_registration.dll";
  // With a zero wait the blocking entry is still running. dlopen with RTLD_NOLOAD succeeds only if
  // the library is still loaded; BlockingRelease lets the entry return, and dlclose drops the
  // reference that this dlopen added.
  EXPECT_EQ(RegisterLibrary(library, true, std::chrono::milliseconds(0)), RegistrationOutcome::StillRunning);
  void* stillLoaded = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(stillLoaded, nullptr);
  reinterpret_cast<void (*)()>(dlsym(stillLoaded, "BlockingRelease"))();
  dlclose(stillLoaded);
}

TEST(RegisterLibrary, NothingRunsWithoutTheLibraryOrItsEntry) {
  const std::string blocking = std::string(ZELTA_TEST_COMPONENTS) + "blocking_registration.dll";
  // A file that cannot be loaded runs nothing. blocking_registration.dll exports only
  // DllRegisterServer and BlockingRelease, so the entry asked for with false is absent.
  EXPECT_EQ(RegisterLibrary("/nonexistent/x.dll", true), RegistrationOutcome::NotRun);
  EXPECT_EQ(RegisterLibrary(blocking, false), RegistrationOutcome::NotRun);
}

}  // namespace
}  // namespace zelta
