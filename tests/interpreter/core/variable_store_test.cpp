// Declaring, assigning and finding variables in the public table and the call frames.
#include <gtest/gtest.h>

#include "interpreter/core/variables/variable_store.h"

namespace zelta {
namespace {

// The fixture opens one frame at construction, so TopFrame has a frame to return from the first
// test step on.
class VariableStoreTest : public ::testing::Test {
 protected:
  VariableStoreTest() { store.OpenFrame(); }
  // Despite its name, Names gives "name=value" for each record, in table order.
  std::vector<std::string> Names(const VariableList& list) const {
    std::vector<std::string> names;
    for (const VariableRecord& record : list) names.push_back(record.name + "=" + record.value());
    return names;
  }
  VariableStore store;
};

// "x y" and "X,Y" both become XY, so all three calls write one record, which ends with 3. "a, b"
// becomes AB.
TEST_F(VariableStoreTest, DeclarationsUpperCaseAndDropBlanksAndCommasAndSetTheSameRecordAgain) {
  store.SetLocal("x y", "1");
  store.SetLocal("X,Y", "2");
  store.AssignVariable("xy", "3");
  store.SetPublic("a, b", "p");
  EXPECT_EQ(Names(store.TopFrame()), std::vector<std::string>{"XY=3"});
  EXPECT_EQ(Names(store.publics()), std::vector<std::string>{"AB=p"});
}

// X has a local, so the assignment to x reaches the local and the public keeps "public". P exists
// only as a public and takes 6. "new one" exists nowhere and becomes the local NEWONE.
TEST_F(VariableStoreTest, AssignmentReachesTheLocalThenThePublicElseDeclaresALocal) {
  store.SetPublic("X", "public");
  store.SetPublic("P", "public");
  store.SetLocal("X", "local");
  store.AssignVariable("x", "5");
  store.AssignVariable("p", "6");
  store.AssignVariable("new one", "7");
  EXPECT_EQ(Names(store.publics()), (std::vector<std::string>{"X=public", "P=6"}));
  EXPECT_EQ(Names(store.TopFrame()), (std::vector<std::string>{"X=5", "NEWONE=7"}));
}

// T goes with the closed frame. The depth of 2 counts the fixture's frame and the one opened last.
TEST_F(VariableStoreTest, AFrameVanishesWithItsCallAndTheNextCallStartsEmpty) {
  store.OpenFrame();
  store.AssignVariable("T", "1");
  store.CloseFrame();
  store.OpenFrame();
  EXPECT_TRUE(store.TopFrame().empty());
  EXPECT_EQ(store.CallDepth(), 2);
}

TEST_F(VariableStoreTest, PublicLoopStateGoesToOneVariableEvenWhenTheNameHoldsBlanks) {
  const LoopRecord loop{"I J", 1, 10, 2, 4};
  store.SetPublicLoop("I J", loop);
  store.SetPublicLoop("i j", loop);
  ASSERT_EQ(store.publics().size(), 1u);
  const VariableRecord& record = store.publics()[0];
  EXPECT_EQ(record.name, "IJ");
  EXPECT_EQ(record.value(), "");
  EXPECT_EQ(record.loopEnd, 10);
  EXPECT_EQ(record.loopStep, 2);
  EXPECT_EQ(record.loopLine, 4);
}

// Only the given name is upper-cased, so the stored "abc" never matches. Blanks are compared as
// they stand here: "A B" matches "a b", but "AB" does not. Two empty names match.
TEST(VariableNames, MatchWhenTheNameUpperCasedEqualsTheStoredName) {
  struct Case {
    std::string_view stored;
    std::string_view name;
    bool matches;
  };
  const Case cases[] = {
      {"ABC", "abc", true},          {"ABC", "AbC", true},   {"ABC", "AB", false},   {"AB", "ABC", false},
      {"\xDF\xA8", "\xFF\xB8", true}, {"A B", "a b", true},   {"AB", "a b", false},   {"", "", true},
      {"abc", "abc", false},         {"X1", "x2", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameMatches(c.stored, c.name), c.matches) << c.stored << " / " << c.name;
}

// Append adds a second N beside the first without merging them, and the lookup still returns the
// first.
TEST_F(VariableStoreTest, FindingIgnoringCaseTakesTheFirstMatchInTableOrder) {
  store.SetPublic("N", "1");
  store.SetPublic("M", "2");
  VariableList& publics = store.publics();
  store.Append(publics, "N", "3");
  EXPECT_EQ(FindVariableIgnoringCase(publics, "n"), &publics[0]);
  EXPECT_EQ(FindVariableIgnoringCase(publics, "M"), &publics[1]);
  EXPECT_EQ(FindVariableIgnoringCase(publics, "q"), nullptr);
}

// A shape depends only on the names and their order. Changed values and a new frame declaring the
// same names keep it. Publics declared as R then N, and a frame holding N twice, each get a
// different shape.
TEST_F(VariableStoreTest, ListsHoldingTheSameNamesInTheSameOrderShareTheirShape) {
  const NameShape none = store.TopFrame().shape();
  store.SetLocal("N", "1");
  store.SetLocal("R", "2");
  const NameShape nr = store.TopFrame().shape();
  store.SetLocal("N", "changed");
  EXPECT_EQ(store.TopFrame().shape(), nr) << "a value set again changes no name";
  store.OpenFrame();
  EXPECT_EQ(store.TopFrame().shape(), none);
  store.SetLocal("N", "3");
  store.SetLocal("R", "4");
  EXPECT_EQ(store.TopFrame().shape(), nr) << "another call declaring the same names";
  store.CloseFrame();
  store.SetPublic("R", "5");
  store.SetPublic("N", "6");
  EXPECT_NE(store.publics().shape(), nr) << "the same names in another order";
  store.Append(store.TopFrame(), "N", "7");
  EXPECT_NE(store.TopFrame().shape(), nr) << "a name twice";
}

}  // namespace
}  // namespace zelta
