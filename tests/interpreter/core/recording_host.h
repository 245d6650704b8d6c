// A user interface for in-process tests: it records every message box and input dialog and
// answers them from scripted lists.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "interpreter/core/dialogs/host.h"

namespace zelta::test {

// What IdleForever throws, so that a test sees the program idle instead of hanging.
struct IdledForever {};

class RecordingHost : public Host, private MessageBoxes {
 public:
  MessageBoxes& Boxes() override { return *this; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override {
    dialogs.push_back({std::string(title), std::string(prompt)});
    if (typed.empty()) return std::nullopt;
    std::string text = typed.front();
    typed.pop_front();
    return text;
  }
  std::optional<int> Menu(const MenuRequest& request) override {
    menus.push_back(request);
    if (choices.empty()) return std::nullopt;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
  }
  void ShowAbout() override { ++abouts; }
  void UseModernStyle() override { modernStyle = true; }
  ConsoleWindow* WindowConsole() override { return nullptr; }
  void ProcessEvents() override {}
  void Beep() override { ++beeps; }
  [[noreturn]] void IdleForever() override { throw IdledForever{}; }

  // The texts of the error reports, without their date and time.
  std::vector<std::string> ErrorMessages() const;

  std::vector<MessageBoxRequest> boxes;
  std::deque<int> answers;  // answers to the boxes; none left: nobody answers
  std::vector<MessageBoxRequest> dialogs;
  std::deque<std::string> typed;  // texts typed into input dialogs; none left: cancelled
  std::vector<MenuRequest> menus;
  std::deque<int> choices;  // menu choices; none left: the menu is closed
  int abouts = 0;
  bool modernStyle = false;
  int beeps = 0;

 private:
  std::optional<int> Show(const MessageBoxRequest& request) override {
    boxes.push_back(request);
    if (answers.empty()) return std::nullopt;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace zelta::test
