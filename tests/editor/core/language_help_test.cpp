// The language help: its topics, the lookup of a word, and the word at the caret.
#include <gtest/gtest.h>

#include "editor/core/language_help.h"
#include "editor/core/upper_latin.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

TEST(LanguageHelp, ThirtyFourTopicsInListOrder) {
  const char* const captions[] = {"About",  "Beep",  "Browse", "Com",    "Dec",       "Delay", "Exec",
                                  "Exit",   "Halt",  "Inc",    "Init",   "Input",     "IO",    "Menu",
                                  "Msg",    "MsgBox", "Pause", "Public", "LEFT",      "LEN",   "MID",
                                  "Read",   "RIGHT", "RND",    "Use",    "Run",       "Return", "Set",
                                  "StrOff", "StrOn", "Terminate", "Var", "Write",     "XPStyle"};
  ASSERT_EQ(std::size(captions), HelpTopics().size());
  for (size_t i = 0; i < HelpTopics().size(); ++i) {
    const HelpTopic& topic = HelpTopics()[i];
    EXPECT_EQ(topic.caption, captions[i]);
    // The first paragraph is the syntax line, which names the statement.
    const size_t paragraphEnd = topic.text.find("\r\n\r\n");
    ASSERT_NE(paragraphEnd, std::string_view::npos) << captions[i];
    EXPECT_NE(UpperLatin(topic.text.substr(0, paragraphEnd)).find(HelpTopicName(topic)), std::string::npos)
        << captions[i];
  }
}

TEST(LanguageHelp, TextsAreCodePage1251WithTheirParagraphs) {
  EXPECT_EQ(HelpTopics()[0].text, Cp("About\r\n\r\nПоказать окно «О программе» Zelta."));
  EXPECT_EQ(HelpTopics()[12].text,
            Cp("IO IParam, Oparam\r\n\r\nИзменить способ вывода информации для операторов READ  и WRITE — IParam — "
               "для ввода, OParam — для вывода.\r\n\r\nЗначения для IParam:MSG (Input), CONSOLE (консольный ввод)."
               "\r\n\r\nЗначения для OParam: MSG (Msg), CONSOLE (консольный вывод), FILE (вывод в файл)."));
  EXPECT_EQ(HelpTopics()[30].text, Cp("Terminate\r\n\r\nСкрыть окно консоли"));
}

TEST(LanguageHelp, TopicOfAWordIgnoresTheCaseOfLatinLetters) {
  struct Case {
    const char* word;
    int index;
  };
  const Case cases[] = {{"msgbox", 15}, {"Halt", 8},    {"left", 18},     {"inc", 9},       {"IO", 12},
                        {"iO", 12},     {"XPSTYLE", 33}, {"about", 0},    {"if", -1},       {"for", -1},
                        {"function", -1}, {"", -1},      {"msg box", -1}, {"msgboxx", -1},  {"halt ", -1}};
  for (const Case& c : cases) EXPECT_EQ(HelpTopicIndex(c.word), c.index) << c.word;
  EXPECT_EQ(HelpTopicIndex(Cp("ХАЛТ")), -1);
}

TEST(LanguageHelp, WordAtTheCaret) {
  struct Case {
    const char* line;
    size_t caret;
    const char* word;
  };
  const Case cases[] = {
      {"  msgbox \"x\"", 2, "msgbox"},  // before the word
      {"  msgbox \"x\"", 5, "msgbox"},  // inside
      {"  msgbox \"x\"", 8, "msgbox"},  // just after it
      {"halt", 4, "halt"},              // at the end of the line
      {"a  b", 2, ""},                  // between two blanks
      {"set_x1 = 2", 3, "set_x"},       // digits are no identifier characters
      {"x=inc", 2, "inc"},
      {"", 0, ""},
      {"halt", 9, ""},                  // past the end of the line
  };
  for (const Case& c : cases) EXPECT_EQ(WordAtCaret(c.line, c.caret), c.word) << c.line << " @" << c.caret;
}

}  // namespace
}  // namespace zelta
