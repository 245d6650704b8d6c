/*
 * Runs TtyMessageBoxes over string streams. It prints a title line, the text with CR LF turned
 * into LF, and numbered buttons with the default starred. It then reads lines until one names a
 * button. An empty line picks the default, and end of input gives no answer.
 */
#include "platform/tty_message_box.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "support/temp_folder.h"

namespace zelta {
namespace {

struct Exchange {
  std::optional<int> answer;
  std::string shown;
};

Exchange Ask(const MessageBoxRequest& request, const std::string& typed) {
  // Each exchange sets the process locale first, so every case runs under the same one.
  std::setlocale(LC_ALL, "C.UTF-8");
  std::istringstream in(typed);
  std::ostringstream out;
  TtyMessageBoxes boxes(in, out);
  Exchange exchange;
  exchange.answer = boxes.Show(request);
  exchange.shown = out.str();
  return exchange;
}

TEST(TtyMessageBox, ShowsTitleTextAndNumberedButtons) {
  const MessageBoxRequest request{test::Cp("Ошибка 53"), test::Cp("Файл\r\nне найден"), MessageIcon::Stop,
                                  MessageButtons::YesNoCancel, 2};
  const auto exchange = Ask(request, "\n");
  // Default button 2 shows as "[2*]", and the empty line answers with it, kAnswerNo.
  EXPECT_EQ(exchange.shown, "=== Ошибка 53 ===\nФайл\nне найден\n[1] Да  [2*] Нет  [3] Отмена\n> ");
  EXPECT_EQ(exchange.answer, kAnswerNo);
}

TEST(TtyMessageBox, AnswersByNumberDefaultOrEndOfInput) {
  const MessageBoxRequest request{"t", "x", MessageIcon::None, MessageButtons::AbortRetryIgnore, 1};
  struct Case { std::string typed; std::optional<int> answer; };
  const Case cases[] = {
      {"\n", kAnswerAbort},
      {"2\n", kAnswerRetry},
      {" 3 \r\n", kAnswerIgnore},
      {"9\nabc\n3\n", kAnswerIgnore},  // asked again until a button is named
      {"", std::nullopt},
      {"7\n", std::nullopt},
  };
  // "7\n" gives no answer: the unknown number asks again, and then input ends.
  for (const auto& c : cases) EXPECT_EQ(Ask(request, c.typed).answer, c.answer) << c.typed;
}

TEST(TtyMessageBox, AsksAgainOnALineOfItsOwn) {
  const MessageBoxRequest request{"t", "x", MessageIcon::None, MessageButtons::YesNo, 1};
  const std::string box = "=== t ===\nx\n[1*] Да  [2] Нет\n";
  EXPECT_EQ(Ask(request, "2\n").shown, box + "> ");
  // Each rejected line brings a new prompt on its own line. When input ends after a rejected line,
  // a last newline closes the open prompt.
  EXPECT_EQ(Ask(request, "3\nno\n2\n").shown, box + "> \n> \n> ");
  EXPECT_EQ(Ask(request, "3\n").shown, box + "> \n> \n");
}

}  // namespace
}  // namespace zelta
