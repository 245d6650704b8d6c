// Message boxes: a title, a text, an icon and one of six button sets; the answer is the number of
// the pressed button (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
// GUI mode draws them with Qt; tty mode asks on the terminal (tty_message_box.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelta {

enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum MessageAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerAbort = 3,
  kAnswerRetry = 4,
  kAnswerIgnore = 5,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

struct MessageBoxRequest {
  std::string title;  // code page 1251
  std::string text;   // code page 1251; CR LF, CR or LF break lines
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  int defaultButton = 1;  // 1 to 3, counted in the button set's order
  bool rightAligned = false;
  bool rightToLeft = false;
  std::string detail{};  // code page 1251; shown on request in a window, not on the terminal
};

// The answers of a button set, in the order the buttons stand.
std::vector<int> ButtonAnswers(MessageButtons buttons);
// The caption of the button that gives an answer, in code page 1251.
std::string ButtonCaption(int answer);

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The pressed button's answer; nothing when nobody could answer (the terminal's input ended).
  virtual std::optional<int> Show(const MessageBoxRequest& request) = 0;
};

}  // namespace zelta
