/*
 * Checks menu and dialog rules that need no window: arrow-key selection, the arithmetic of a menu
 * window's layout, the numbered text menu read from a stream, the answer a closed message box
 * gives, and the about box's text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "interpreter/core/dialogs/about_details.h"
#include "interpreter/core/dialogs/closing_answer.h"
#include "interpreter/core/dialogs/menu_layout.h"
#include "interpreter/core/dialogs/menu_selection.h"
#include "interpreter/core/dialogs/tty_menu.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

struct KeyCase {
  int items;
  std::string keys;  // d: Down or Right, u: Up or Left
  std::optional<int> selected;
};

TEST(MenuSelection, ArrowKeysFollowTheMenuRules) {
  // Numbering starts at 1, and nothing is selected until a key is pressed: the first Down picks 1,
  // the first Up picks the last item. Moves stop at the ends instead of wrapping, and with 0 items
  // Down gives 1 while Up gives 0.
  const KeyCase cases[] = {
      {3, "", std::nullopt}, {3, "d", 1},  {3, "u", 3},   {3, "ddd", 3}, {3, "dddd", 3},
      {3, "uu", 2},          {3, "uuuu", 1}, {3, "dud", 2}, {0, "d", 1},   {0, "u", 0},
      {1, "udu", 1},
  };
  for (const KeyCase& c : cases) {
    MenuSelection selection(c.items);
    for (const char key : c.keys) key == 'd' ? selection.Next() : selection.Previous();
    EXPECT_EQ(selection.selected(), c.selected) << c.items << " items, keys " << c.keys;
    EXPECT_EQ(selection.Choose(), c.selected);
  }
}

TEST(MenuLayout, ItemsFollowTheTextAndTheWindowGrowsWithEach) {
  // The arguments are the text height and each item's height; the first item's top is 105 + 480 -
  // 240 + 100 + 240 + 50 = 735. The height is 120 + 480 + 2 × (50 + 240) + 175 = 1355.
  const MenuLayout layout = LayOutMenu(480, {240, 240});
  EXPECT_EQ(layout.width, 3975);
  EXPECT_EQ(layout.text.width, 3775);
  EXPECT_EQ(layout.text.height, 480);
  ASSERT_EQ(layout.items.size(), 2u);
  EXPECT_EQ(layout.items[0].top, 105 + 480 - 240 + 100 + 240 + 50);
  EXPECT_EQ(layout.items[1].top, layout.items[0].top + 240 + 50);
  EXPECT_EQ(layout.items[1].width, 3775);
  EXPECT_EQ(layout.height, 120 + 480 + 2 * (50 + 240) + 175);
  EXPECT_EQ(LayOutMenu(240, {}).height, 120 + 240 + 175);
}

struct TtyCase {
  std::vector<std::string> items;
  std::string input;
  std::optional<int> chosen;
};

TEST(TtyMenu, ReadsAnItemNumberAndAsksAgainOtherwise) {
  // Only a number naming a non-empty item is taken, with blanks around it allowed; anything else
  // asks again. The end of input gives no choice, and with no items an empty line gives 0.
  const TtyCase cases[] = {
      {{"A", "B"}, "2\n", 2},
      {{"A", "B"}, "x\n0\n3\n\n 1 \n", 1},
      {{"A", "B", "", "D"}, "3\n2\n", 2},
      {{"A"}, "", std::nullopt},
      {{"A"}, "5\n", std::nullopt},
      {{}, "\n", 0},
  };
  for (const TtyCase& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_EQ(ShowTtyMenu({"Pick", "Title", c.items}, in, out), c.chosen) << c.input;
  }
}

TEST(TtyMenu, PrintsTitleTextAndNumberedItems) {
  std::istringstream in("1\n");
  std::ostringstream out;
  ShowTtyMenu({Cp("Что?\r\nВыберите"), Cp("Меню"), {Cp("Да"), Cp("Нет")}}, in, out);
  // The CRLF in the text becomes a line break, the title is framed by "===", and the items are
  // numbered from 1.
  EXPECT_EQ(out.str(), "=== Меню ===\nЧто?\nВыберите\n[1] Да\n[2] Нет\n> ");
}

TEST(TtyMenu, AsksAgainOnALineOfItsOwnAndEndsTheLineAtTheEndOfInput) {
  struct Case {
    std::string input;
    std::string prompts;  // what follows the items
  };
  // Each refused answer ends its line before the next "> ", and the end of input ends the prompt's
  // line.
  const Case cases[] = {
      {"1\n", "> "},
      {"x\n1\n", "> \n> "},
      {"x\n9\n2\n", "> \n> \n> "},
      {"x\n", "> \n> \n"},
      {"", "> \n"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    ShowTtyMenu({"Pick", "M", {"A", "B"}}, in, out);
    EXPECT_EQ(out.str(), "=== M ===\nPick\n[1] A\n[2] B\n" + c.prompts) << c.input;
  }
}

TEST(ClosingAnswer, OkAloneAnswersOkCancelAnswersCancelTheOthersHaveNoAnswer) {
  // Only a box with a single OK button answers OK when closed; boxes with Cancel answer Cancel,
  // and YesNo and AbortRetryIgnore give no answer.
  const std::pair<MessageButtons, std::optional<int>> cases[] = {
      {MessageButtons::Ok, kAnswerOk},
      {MessageButtons::OkCancel, kAnswerCancel},
      {MessageButtons::YesNoCancel, kAnswerCancel},
      {MessageButtons::RetryCancel, kAnswerCancel},
      {MessageButtons::YesNo, std::nullopt},
      {MessageButtons::AbortRetryIgnore, std::nullopt},
  };
  for (const auto& [buttons, answer] : cases) EXPECT_EQ(ClosingAnswer(buttons), answer) << static_cast<int>(buttons);
}

TEST(AboutDetails, CaptionAndTerminalTextCarryTheVersionAndTheMaker) {
  const AboutDetails details{"1.2.3", "Maker", "https://maker.example", "me@maker.example"};
  EXPECT_EQ(AboutCaption(details), "Zelta 1.2.3");
  EXPECT_EQ(AboutText(details),
            Cp("Zelta Interpreter\r\nАвтор: Maker\r\nСайт: https://maker.example\r\nE-mail: me@maker.example"));
}

}  // namespace
}  // namespace zelta
