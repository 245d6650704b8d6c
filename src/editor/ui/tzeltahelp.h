// Tzeltahelp: the language help window, the list of statement topics and a read-only pane with
// the help text of the selected topic. It keeps its topic between openings; topic 0 at start.
#pragma once

#include <optional>

#include "editor/ui/tool_window.h"

class QListWidget;
class QPlainTextEdit;

namespace zelta {

class Tzeltahelp : public ToolWindow {
  Q_OBJECT
 public:
  explicit Tzeltahelp(QWidget* mainWindow);

  // Shows the window over the main window, at the given topic or at the one selected before.
  void ShowAtTopic(std::optional<int> topic);
  QListWidget* topicList() const { return topicList_; }
  QPlainTextEdit* helpText() const { return helpText_; }

 private:
  // The pane follows the selection (helptimerTimer).
  void ShowSelectedTopic();

  QListWidget* topicList_;
  QPlainTextEdit* helpText_;
};

}  // namespace zelta
