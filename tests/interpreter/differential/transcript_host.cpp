/*
 * Implements TranscriptHost. Each dialog call first writes a bracketed record to the transcript
 * and then draws its answer from answers_, one SeededRandom seeded with the program's seed. The
 * answers are drawn in call order from one engine, so two runs that make the same calls in the
 * same order get the same answers and write the same transcript. Boxes without buttons and menus
 * without items answer without a draw. IdleForever writes its record and then throws
 * ProgramHalted.
 */
#include "transcript_host.h"

#include <array>
#include <string_view>

#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "text/cp1251_codec.h"

namespace zelta::differential {
namespace {

// Texts typed into input dialogs: names, numbers in both formats, blanks, nothing.
constexpr auto kTypedTexts = std::to_array<std::string_view>({"A", "AB", "2,5", "2.5", "-1", "", " ", "CRLF", "x"});

// The text of a box as the transcript keeps it: an error report without its date and time.
std::string_view ComparedText(const MessageBoxRequest& request) {
  // Only boxes with the error title are trimmed. For "<date time> - INC: ..." the text kept is
  // "INC: ...". A text without " - " is kept whole.
  if (request.title != messages::kErrorTitle) return request.text;
  const std::string_view text = request.text;
  const size_t dash = text.find(" - ");
  return dash == std::string_view::npos ? text : text.substr(dash + 3);
}

}  // namespace

std::optional<int> TranscriptHost::Show(const MessageBoxRequest& request) {
  // The icon and the buttons are written as numbers, and the two flags print as 0 or 1.
  transcript_ << "\n[box " << static_cast<int>(request.icon) << ' ' << static_cast<int>(request.buttons) << ' '
              << request.defaultButton << ' ' << request.rightAligned << request.rightToLeft << "] "
              << Cp1251ToUtf8(request.title) << ": " << Cp1251ToUtf8(ComparedText(request));
  if (!request.detail.empty()) transcript_ << " (" << Cp1251ToUtf8(request.detail) << ")";
  const std::vector<int> buttons = ButtonAnswers(request.buttons);
  // The short circuit means a box with no buttons answers without drawing, so the engine's later
  // draws are not shifted. Otherwise one box in ten goes unanswered, as if it were closed.
  if (buttons.empty() || answers_.Percent(10)) {
    transcript_ << " -> nobody\n";
    return std::nullopt;
  }
  // The answer is always one of the values ButtonAnswers returns for these buttons.
  const int answer = answers_.Pick(buttons);
  transcript_ << " -> " << answer << '\n';
  return answer;
}

std::optional<std::string> TranscriptHost::InputDialog(std::string_view prompt, std::string_view title,
                                                       std::string_view defaultText) {
  transcript_ << "\n[input] " << Cp1251ToUtf8(title) << ": " << Cp1251ToUtf8(prompt) << " ["
              << Cp1251ToUtf8(defaultText) << "]";
  if (answers_.Percent(15)) {
    transcript_ << " -> cancelled\n";
    return std::nullopt;
  }
  // These texts are ASCII, so they are written unconverted.
  const std::string_view typed = answers_.Pick(kTypedTexts);
  transcript_ << " -> " << typed << '\n';
  return std::string(typed);
}

std::optional<int> TranscriptHost::Menu(const MenuRequest& request) {
  transcript_ << "\n[menu] " << Cp1251ToUtf8(request.title) << ": " << Cp1251ToUtf8(request.text);
  const std::vector<std::string> items = ShownMenuItems(request.items);
  for (const std::string& item : items) transcript_ << " | " << Cp1251ToUtf8(item);
  if (items.empty() || answers_.Percent(15)) {
    transcript_ << " -> closed\n";
    return std::nullopt;
  }
  // Gives 1 to the number of items. With 3 shown items the choice is 1, 2 or 3.
  const int choice = static_cast<int>(answers_.Below(items.size())) + 1;
  transcript_ << " -> " << choice << '\n';
  return choice;
}

void TranscriptHost::ShowAbout() { transcript_ << "\n[about]\n"; }

void TranscriptHost::UseModernStyle() { transcript_ << "\n[modern style]\n"; }

void TranscriptHost::Beep() { transcript_ << "\n[beep]\n"; }

void TranscriptHost::IdleForever() {
  transcript_ << "\n[idle]\n";
  // The record is written before the throw, so it stays in the transcript.
  throw ProgramHalted{};
}

}  // namespace zelta::differential
