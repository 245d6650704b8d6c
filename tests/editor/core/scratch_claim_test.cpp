// The scratch file's name: files with the user's work are kept, and a number that another claim
// holds is skipped until that claim ends.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "editor/core/new_project_template.h"
#include "editor/core/scratch_claim.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

std::string Fresh() {
  std::tm moment{};
  moment.tm_year = 2026 - 1900;
  moment.tm_mday = 1;
  return NewProjectTemplate(RegionalSettings{}, moment);
}

TEST(ScratchClaim, KeepsFilesWithTheUsersWork) {
  const std::string work = "function main\n  halt\nendfunc";
  struct Case {
    std::map<std::string, std::string> files;
    const char* name;
  };
  const Case cases[] = {
      {{}, "Untitled1.ztc"},
      {{{"Untitled1.ztc", Fresh()}}, "Untitled1.ztc"},
      {{{"Untitled1.ztc", work}}, "Untitled2.ztc"},
      {{{"Untitled1.ztc", work}, {"Untitled2.ztc", work}, {"Untitled3.ztc", Fresh()}}, "Untitled3.ztc"},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
    const ScratchClaim claim = ScratchClaim::Claim(folder.slashed());
    EXPECT_EQ(claim.name(), c.name);
    EXPECT_TRUE(claim.locked());
  }
}

TEST(ScratchClaim, ClaimsHeldAtOnceTakeDifferentNamesAndAnEndedClaimFreesItsName) {
  test::TempFolder folder;
  folder.Write("Untitled2.ztc", Fresh());
  std::vector<ScratchClaim> claims;
  for (int i = 0; i < 3; ++i) claims.push_back(ScratchClaim::Claim(folder.slashed()));
  EXPECT_EQ(claims[0].name(), "Untitled1.ztc");
  EXPECT_EQ(claims[1].name(), "Untitled2.ztc");
  EXPECT_EQ(claims[2].name(), "Untitled3.ztc");

  claims.erase(claims.begin() + 1);
  EXPECT_EQ(ScratchClaim::Claim(folder.slashed()).name(), "Untitled2.ztc");
}

TEST(ScratchClaim, NameThatCannotBeReadIsKeptAndAFolderWithoutALockFileStillGivesAName) {
  test::TempFolder folder;
  folder.Write("Untitled1.ztc/inside", "a folder where a scratch file would be");
  EXPECT_EQ(ScratchClaim::Claim(folder.slashed()).name(), "Untitled2.ztc");

  const ScratchClaim unlocked = ScratchClaim::Claim(folder.slashed() + "missing/");
  EXPECT_EQ(unlocked.name(), "Untitled1.ztc");
  EXPECT_FALSE(unlocked.locked());
}

}  // namespace
}  // namespace zelta
