#include "platform/message_box.h"

#include "text/cp1251_codec.h"

namespace zelta {

std::vector<int> ButtonAnswers(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {kAnswerOk};
    case MessageButtons::OkCancel: return {kAnswerOk, kAnswerCancel};
    case MessageButtons::AbortRetryIgnore: return {kAnswerAbort, kAnswerRetry, kAnswerIgnore};
    case MessageButtons::YesNoCancel: return {kAnswerYes, kAnswerNo, kAnswerCancel};
    case MessageButtons::YesNo: return {kAnswerYes, kAnswerNo};
    case MessageButtons::RetryCancel: return {kAnswerRetry, kAnswerCancel};
  }
  return {kAnswerOk};
}

std::string ButtonCaption(int answer) {
  static const char* const captions[] = {"", "OK", "Отмена", "Прервать", "Повтор", "Пропустить", "Да", "Нет"};
  return answer >= 1 && answer <= 7 ? Utf8ToCp1251(captions[answer]) : std::string();
}

}  // namespace zelta
