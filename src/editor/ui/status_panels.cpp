/*
 * Sets up the four fixed panels of the status bar and updates their text. kPanels holds each
 * panel's starting text and alignment in panel order, so entry i belongs to panel i + 1.
 */
#include "editor/ui/status_panels.h"

#include <algorithm>

namespace zelta {
namespace {

struct PanelLook {
  const char* designText;
  Qt::Alignment alignment;
};

constexpr PanelLook kPanels[] = {
    {"CARET", Qt::AlignCenter},
    {"NUM", Qt::AlignCenter},
    {"CAPS", Qt::AlignCenter},
    {"SAVED", Qt::AlignLeft | Qt::AlignVCenter},
};

}  // namespace

StatusPanels::StatusPanels(QStatusBar* statusBar) {
  statusBar->setFixedHeight(kHeight);
  statusBar->setSizeGripEnabled(false);
  for (size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(QString::fromLatin1(kPanels[i].designText), statusBar);
    label->setAlignment(kPanels[i].alignment);
    label->setFixedWidth(kPanelWidth);
    // i is 0 for the caret panel. It grows to fit kWidestCaretText plus both frames, both margins
    // and 4 pixels; e.g. a 52-pixel text with a 1-pixel frame and no margin needs 58, which beats
    // 50.
    if (i + 1 == kCaret) {
      const int needed = label->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestCaretText)) +
                         2 * label->frameWidth() + 2 * label->margin() + 4;
      label->setFixedWidth(std::max(kPanelWidth, needed));
    }
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    statusBar->addPermanentWidget(label);
    labels_[i] = label;
  }
}

void StatusPanels::SetText(Panel panel, const QString& text) {
  QLabel* target = label(panel);
  // RefreshStatusBar sets every panel each time; text that hasn't changed is left alone.
  if (target->text() != text) target->setText(text);
}

}  // namespace zelta
