// The user interface of a compared run: every message box, input dialog, menu, about window and
// beep is written into the run's transcript, in the order they come, beside the console's output;
// the answers are drawn from the program's seed, so two runs that ask alike are answered alike.
// An error report's date and time are left out of the transcript: the clock moves between runs.
#pragma once

#include <cstdint>
#include <ostream>

#include "interpreter/core/dialogs/host.h"
#include "seeded_random.h"

namespace zelta::differential {

class TranscriptHost : public Host, private MessageBoxes {
 public:
  TranscriptHost(std::ostream& transcript, uint64_t seed) : transcript_(transcript), answers_(seed) {}

  MessageBoxes& Boxes() override { return *this; }
  std::optional<std::string> InputDialog(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
  std::optional<int> Menu(const MenuRequest& request) override;
  void ShowAbout() override;
  void UseModernStyle() override;
  ConsoleWindow* WindowConsole() override { return nullptr; }
  void ProcessEvents() override {}
  void Beep() override;
  // A program that would idle for ever ends instead, as at HALT.
  [[noreturn]] void IdleForever() override;

 private:
  std::optional<int> Show(const MessageBoxRequest& request) override;

  std::ostream& transcript_;
  SeededRandom answers_;
};

}  // namespace zelta::differential
