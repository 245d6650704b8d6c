// Every warning of the checker is true of the program as the Interpreter runs it: the trigger of
// each case, built by the real build.exe and run in tty mode, shows the surprise; its near miss
// does what it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "checker_cases.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {


class WarningSurprise : public ::testing::Test {
 protected:
  // The console output of a case program; empty input answers every box with its default.
  std::string Run(const std::string& source) const {
    const auto program = temp.path() / "prog.exe";
    const auto built = toolchain.Build(test::SourceBytes(test::CaseProgram(source)), program, kSettings);
    EXPECT_EQ(built.exitStatus, 0) << built.err;
    test::ProcessRun run;
    run.program = program.string();
    run.workingFolder = temp.path().string();
    run.environment = kSettings;
    const auto ran = test::RunProcess(run);
    EXPECT_EQ(ran.exitStatus, 0) << source << ran.err;
    return ran.out;
  }

  const std::map<std::string, std::string> kSettings{{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
  test::TempFolder temp;
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
};

TEST_F(WarningSurprise, EveryTriggerShowsItsSurpriseAndEveryNearMissDoesNot) {
  for (const test::CheckerCase& c : test::WarningCases()) {
    const std::string trigger = Run(c.trigger);
    const std::string nearMiss = Run(c.nearMiss);
    EXPECT_NE(trigger.find(c.triggerOutput), std::string::npos) << c.code << ": " << trigger;
    EXPECT_EQ(trigger.find(c.nearMissOutput), std::string::npos) << c.code << ": " << trigger;
    EXPECT_NE(nearMiss.find(c.nearMissOutput), std::string::npos) << c.code << ": " << nearMiss;
  }
}

TEST_F(WarningSurprise, AnIncrementOfALocalIsReportedAtRunTime) {
  const auto z015 = std::ranges::find_if(test::WarningCases(), [](const auto& c) { return c.code == "Z015"; });
  ASSERT_NE(z015, test::WarningCases().end());
  EXPECT_NE(Run(z015->trigger).find("INC: переменная не найдена."), std::string::npos);
}

}  // namespace
}  // namespace zelta
