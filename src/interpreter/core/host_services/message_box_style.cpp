/*
 * Maps the four MSGBOX style numbers onto a message box request, one lookup row per field. Apply
 * overwrites a field only when the code is present and equals an entry of its row. An absent code,
 * or one not in the row, keeps the request's current value. Codes are matched whole, so a sum such
 * as 16 + 1 = 17 in the icon field matches nothing. The two direction flags are looked up together
 * as one Direction pair.
 */
#include "interpreter/core/host_services/message_box_style.h"

#include <array>

namespace zelta {
namespace {

template <typename T>
struct StyleValue {
  int32_t code;
  T meaning;
};

constexpr std::array<StyleValue<MessageIcon>, 5> kIcons = {{{0, MessageIcon::None},
                                                            {16, MessageIcon::Stop},
                                                            {32, MessageIcon::Question},
                                                            {48, MessageIcon::Exclamation},
                                                            {64, MessageIcon::Information}}};
constexpr std::array<StyleValue<MessageButtons>, 6> kButtons = {{{0, MessageButtons::Ok},
                                                                {1, MessageButtons::OkCancel},
                                                                {2, MessageButtons::AbortRetryIgnore},
                                                                {3, MessageButtons::YesNoCancel},
                                                                {4, MessageButtons::YesNo},
                                                                {5, MessageButtons::RetryCancel}}};
// Maps the program's default-button number to a button position from 1 to 4, e.g. 512 gives 3.
constexpr std::array<StyleValue<int>, 4> kDefaultButtons = {{{0, 1}, {256, 2}, {512, 3}, {768, 4}}};

struct Direction {
  bool rightAligned;
  bool rightToLeft;
};
// Each entry sets both flags: 524288 right-aligns and also clears right-to-left, and 0 clears
// both.
constexpr std::array<StyleValue<Direction>, 3> kDirections = {
    {{0, {false, false}}, {524288, {true, false}}, {1048576, {false, true}}}};

template <typename T, size_t N>
void Apply(const std::optional<int32_t>& code, const std::array<StyleValue<T>, N>& row, T& target) {
  if (!code) return;
  // No early exit is needed because the codes within each row are distinct, so at most one entry
  // matches.
  for (const StyleValue<T>& entry : row)
    if (entry.code == *code) target = entry.meaning;
}

}  // namespace

void ApplyMessageBoxStyle(const MessageBoxStyleCodes& codes, MessageBoxRequest& request) {
  Apply(codes.icon, kIcons, request.icon);
  Apply(codes.buttons, kButtons, request.buttons);
  Apply(codes.defaultButton, kDefaultButtons, request.defaultButton);
  // Starts from the request's current flags, so an unmatched direction code leaves them as they
  // were.
  Direction direction{request.rightAligned, request.rightToLeft};
  Apply(codes.direction, kDirections, direction);
  request.rightAligned = direction.rightAligned;
  request.rightToLeft = direction.rightToLeft;
}

}  // namespace zelta
