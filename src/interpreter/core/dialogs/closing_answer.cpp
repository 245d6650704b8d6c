/*
 * Works out what closing a dialog answers from the answers its buttons offer.
 */
#include "interpreter/core/dialogs/closing_answer.h"

#include <algorithm>
#include <vector>

namespace zelta {

std::optional<int> ClosingAnswer(MessageButtons buttons) {
  const std::vector<int> answers = ButtonAnswers(buttons);
  // Cancel anywhere among the buttons wins; OK counts only as the sole button.
  if (std::find(answers.begin(), answers.end(), kAnswerCancel) != answers.end()) return kAnswerCancel;
  if (answers == std::vector<int>{kAnswerOk}) return kAnswerOk;
  return std::nullopt;
}

}  // namespace zelta
