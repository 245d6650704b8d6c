/*
 * Checks that ApplyMessageBoxStyle sets a MessageBoxRequest's icon, buttons, default button and
 * alignment flags from four style codes, each taking only its own listed values, and that
 * ButtonAnswers lists a button set's answers in button order.
 */
#include "interpreter/core/host_services/message_box_style.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

struct StyleCase {
  MessageBoxStyleCodes codes;
  MessageIcon icon;
  MessageButtons buttons;
  int defaultButton;
  bool rightAligned;
  bool rightToLeft;
};

// A code that was not a number; it acts like a value no row accepts.
const std::optional<int32_t> kNotANumber = std::nullopt;

TEST(MessageBoxStyle, EachRowTakesOnlyItsAcceptedValues) {
  // The default codes 256, 512 and 768 choose buttons 2, 3 and 4, and the last code 524288 sets
  // right alignment while 1048576 sets right-to-left.
  const StyleCase cases[] = {
      {{32, 4, 0, 0}, MessageIcon::Question, MessageButtons::YesNo, 1, false, false},
      {{16, 0, 0, 0}, MessageIcon::Stop, MessageButtons::Ok, 1, false, false},
      {{48, 2, 512, 0}, MessageIcon::Exclamation, MessageButtons::AbortRetryIgnore, 3, false, false},
      {{64, 3, 256, 524288}, MessageIcon::Information, MessageButtons::YesNoCancel, 2, true, false},
      {{0, 5, 768, 1048576}, MessageIcon::None, MessageButtons::RetryCancel, 4, false, true},
      {{0, 1, 0, 0}, MessageIcon::None, MessageButtons::OkCancel, 1, false, false},
      // Values outside a row add nothing: 17 is no icon, 6 no button set, 1 no default.
      {{17, 6, 1, 3}, MessageIcon::None, MessageButtons::Ok, 1, false, false},
      {{kNotANumber, 1, kNotANumber, kNotANumber}, MessageIcon::None, MessageButtons::OkCancel, 1, false, false},
      // Style numbers are not split into parts: a sum is no accepted value of any row.
      {{48 + 4, 0, 0, 0}, MessageIcon::None, MessageButtons::Ok, 1, false, false},
  };
  for (const StyleCase& c : cases) {
    // A fresh request each time, so its defaults (no icon, Ok, button 1, no flags) are what
    // unaccepted values leave.
    MessageBoxRequest request;
    ApplyMessageBoxStyle(c.codes, request);
    SCOPED_TRACE(testing::Message() << "icon " << c.codes.icon.value_or(-1) << " buttons " << c.codes.buttons.value_or(-1));
    EXPECT_EQ(request.icon, c.icon);
    EXPECT_EQ(request.buttons, c.buttons);
    EXPECT_EQ(request.defaultButton, c.defaultButton);
    EXPECT_EQ(request.rightAligned, c.rightAligned);
    EXPECT_EQ(request.rightToLeft, c.rightToLeft);
  }
}

TEST(MessageBoxStyle, AnswersOfTheButtonSetsFollowTheirOrder) {
  EXPECT_EQ(ButtonAnswers(MessageButtons::YesNo), (std::vector<int>{kAnswerYes, kAnswerNo}));
  EXPECT_EQ(ButtonAnswers(MessageButtons::AbortRetryIgnore), (std::vector<int>{kAnswerAbort, kAnswerRetry, kAnswerIgnore}));
  EXPECT_EQ(ButtonAnswers(MessageButtons::RetryCancel), (std::vector<int>{kAnswerRetry, kAnswerCancel}));
}

}  // namespace
}  // namespace zelta
