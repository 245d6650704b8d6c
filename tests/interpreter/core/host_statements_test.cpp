// The dialog and host statements run in-process, with recorded windows.
#include <gtest/gtest.h>

#include "interpreter_fixture.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;

// Statements run through Execute on the fixture's RecordingHost, which records each dialog, menu
// and box.
class HostStatements : public test::InterpreterTest {};

TEST_F(HostStatements, InputTrimsItsTextsAndGivesTheTypedTextOrTheEmptyText) {
  // The typed text comes back untrimmed while the prompt and title are trimmed; the second INPUT
  // finds no typed text left, so the result is empty.
  host.typed = {Cp("  Боб  ")};
  Execute("INPUT \"  Имя?  \", \" Анкета \", \"  Bob  \"");
  EXPECT_EQ(Result(), "  Боб  ");
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].title, Cp("Анкета"));
  EXPECT_EQ(host.dialogs[0].text, Cp("Имя?"));
  Execute("INPUT \"Имя?\", \"T\"");
  EXPECT_EQ(Result(), "") << "cancelled";
}

TEST_F(HostStatements, MenuPassesItsTextsAndWritesTheChoice) {
  host.choices = {2};
  // The items are padded to ten with empty texts, and ShownMenuItems stops at the first empty one,
  // so "D" is not shown.
  Execute("MENU \"Pick\", \"M\", \"A\", \"B\", \"\", \"D\"");
  EXPECT_EQ(Result(), "2");
  ASSERT_EQ(host.menus.size(), 1u);
  EXPECT_EQ(host.menus[0].text, "Pick");
  EXPECT_EQ(host.menus[0].title, "M");
  EXPECT_EQ(host.menus[0].items, (std::vector<std::string>{"A", "B", "", "D", "", "", "", "", "", ""}));
  EXPECT_EQ(ShownMenuItems(host.menus[0].items), (std::vector<std::string>{"A", "B"}));
  Execute("LEN \"abc\"");
  Execute("MENU \"Pick\", \"M\", \"A\"");
  EXPECT_EQ(Result(), "3") << "a menu closed without a choice leaves the result register";
}

TEST_F(HostStatements, MsgBoxTakesOnlyAcceptedStyleNumbers) {
  // The answers are consumed in order: No is written as 7 and Cancel as 2. A non-number icon code
  // leaves no icon, 256 makes button 2 the default and 1048576 sets right-to-left.
  host.answers = {kAnswerNo, kAnswerCancel, kAnswerOk};
  Execute("MSGBOX \"Save?\", \"Q\", 32, 4");
  EXPECT_EQ(Result(), "7");
  Execute("MSGBOX \"x\", \"t\", abc, 1, 256, 1048576");
  EXPECT_EQ(Result(), "2");
  // Here 0 sits where the title goes and 17 where the icon goes; the box gets the default title
  // and no icon.
  Execute("MSGBOX \"x\", 0, 17");
  ASSERT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[0].icon, MessageIcon::Question);
  EXPECT_EQ(host.boxes[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(host.boxes[1].icon, MessageIcon::None);
  EXPECT_EQ(host.boxes[1].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(host.boxes[1].defaultButton, 2);
  EXPECT_TRUE(host.boxes[1].rightToLeft);
  EXPECT_EQ(host.boxes[2].icon, MessageIcon::None);
  EXPECT_EQ(host.boxes[2].title, Cp("Сообщение"));
}

TEST_F(HostStatements, AboutShowsTheWindowAndXpStyleNeedsTheManifest) {
  // The statement keyword is matched regardless of case.
  Execute("ABOUT");
  Execute("about");
  EXPECT_EQ(host.abouts, 2);
  Execute("XPSTYLE");
  EXPECT_FALSE(host.modernStyle) << "no manifest lies beside the test program";
}

TEST_F(HostStatements, ExecOfAProgramThatCannotStartLeavesTheResult) {
  Execute("LEN \"abcd\"");
  // An EXEC that cannot start leaves the earlier result and reports no error.
  Execute("EXEC \"zelta-no-such-program.exe\", 1");
  EXPECT_EQ(Result(), "4");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(HostStatements, RunOfALibraryNotAttachedIsReportedUpperCased) {
  Execute("RUN \"mylib\", x");
  EXPECT_EQ(Errors(), std::vector<std::string>{"RUN: Библиотека \"MYLIB\" не загружена."});
}

}  // namespace
}  // namespace zelta
