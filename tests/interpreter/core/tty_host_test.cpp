// The dialogs of a program on the terminal: the input dialog's rule for blank entries, and what
// every dialog answers at the end of input.
#include "interpreter/core/tty_host.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "interpreter/core/dialogs/closing_answer.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

class TtyHostTest : public testing::Test {
 protected:
  // Prompts are passed in code page 1251 while the expected output is UTF-8.
  void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
  void Type(const std::string& typed) { in.str(typed); }

  std::istringstream in;
  std::ostringstream out;
  TtyHost host{in, out, false};
};

TEST_F(TtyHostTest, TheInputDialogRefusesBlankEntriesAndAsksAgain) {
  struct Case {
    std::string typed;
    std::string defaultText;
    std::optional<std::string> text;
    std::string prompts;  // what follows the prompt's line and the default's
  };
  // Text of a refused entry: the empty prompt's line, then the warning, then a new prompt.
  const std::string refused = "> \n" + std::string("Введите значение!") + "\n";
  // An empty line or one of spaces only is refused and asked again. An empty line takes the
  // default, shown in brackets, but spaces only are refused even with a default. Other text is
  // kept untrimmed. At end of input the answer is empty and the last prompt gets a newline.
  const Case cases[] = {
      {"Анна\n", "", Cp("Анна"), "> "},
      {"  x  \n", "", Cp("  x  "), "> "},
      {"\n", "Bob", Cp("Bob"), "[Bob]\n> "},
      {"\nАнна\n", "", Cp("Анна"), refused + "> "},
      {"   \n\n  \nx\n", "", Cp("x"), refused + refused + refused + "> "},
      {"   \n\n", "Bob", Cp("Bob"), "[Bob]\n" + refused + "> "},
      {"\n", "", std::nullopt, refused + "> \n"},
      {"", "Bob", std::nullopt, "[Bob]\n> \n"},
  };
  for (const Case& c : cases) {
    // Clears the end-of-input state left by the previous case.
    in.clear();
    Type(c.typed);
    out.str("");
    EXPECT_EQ(host.InputDialog(Cp("Имя?"), "T", Cp(c.defaultText)), c.text) << c.typed;
    EXPECT_EQ(out.str(), "=== T ===\nИмя?\n" + c.prompts) << c.typed;
  }
}

// At end of input each box gets the answer closing its window would give. Where closing gives
// none, the program ends with a reason naming the box's title. The final count shows two such
// button sets.
TEST_F(TtyHostTest, AtTheEndOfInputBoxesAnswerAsClosingWouldOrEndTheProgram) {
  int ended = 0;
  for (const MessageButtons buttons : {MessageButtons::Ok, MessageButtons::OkCancel, MessageButtons::AbortRetryIgnore,
                                       MessageButtons::YesNoCancel, MessageButtons::YesNo, MessageButtons::RetryCancel}) {
    const MessageBoxRequest request{Cp("Вопрос"), "x", MessageIcon::Question, buttons};
    const std::optional<int> closing = ClosingAnswer(buttons);
    // However many come in a row, each is answered the same.
    for (int box = 0; box < 3; ++box) {
      in.clear();
      Type("");
      try {
        EXPECT_EQ(host.Boxes().Show(request), closing) << static_cast<int>(buttons);
        EXPECT_TRUE(closing) << "answered a box that closing cannot answer: " << static_cast<int>(buttons);
      } catch (const ProgramEnded& end) {
        EXPECT_FALSE(closing) << "ended at a box that closing answers: " << static_cast<int>(buttons);
        EXPECT_EQ(end.reason, Cp("Ввод закончился, а окно «Вопрос» ждёт ответа: программа завершена."));
        ++ended;
      }
    }
  }
  EXPECT_EQ(ended, 2 * 3) << "Yes/No and Abort/Retry/Ignore, three times each";
}

// "x" is not a valid choice, so the menu prompts again, reaches the end of input and ends the
// program. The two "> \n" are those prompts.
TEST_F(TtyHostTest, AMenuAtTheEndOfInputEndsTheProgram) {
  Type("x\n");
  try {
    host.Menu({"Pick", Cp("Меню"), {"A", "B"}});
    ADD_FAILURE() << "the menu was answered";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.reason, Cp("Ввод закончился, а окно «Меню» ждёт ответа: программа завершена."));
  }
  EXPECT_EQ(out.str(), "=== Меню ===\nPick\n[1] A\n[2] B\n> \n> \n");
}

TEST_F(TtyHostTest, AnAnsweredBoxOrMenuGoesOn) {
  // "2" picks the second item. The empty line then takes the box's default button 2, which answers
  // No.
  Type("2\n\n");
  EXPECT_EQ(host.Menu({"Pick", "M", {"A", "B"}}), 2);
  EXPECT_EQ(host.Boxes().Show({"t", "x", MessageIcon::None, MessageButtons::YesNo, 2}), kAnswerNo);
}

}  // namespace
}  // namespace zelta
