// The status bar (`footer`): panel 0 takes the hints (the bar's own message area, as wide as the bar
// less the four fixed panels), panels 1 to 4 are 50 pixels each; the caret panel is wider when its
// font needs more for the widest place it shows, "100000:49".
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>

namespace zelta {

class StatusPanels {
 public:
  enum Panel { kCaret = 1, kNum = 2, kCaps = 3, kSaved = 4 };
  static constexpr int kPanelWidth = 50;
  static constexpr int kHeight = 19;
  static constexpr const char* kWidestCaretText = "100000:49";

  explicit StatusPanels(QStatusBar* statusBar);
  void SetText(Panel panel, const QString& text);
  QLabel* label(Panel panel) const { return labels_[panel - 1]; }

 private:
  std::array<QLabel*, 4> labels_{};
};

}  // namespace zelta
