// Tabout: the About window, a tool window. Its close button hides it and enables the main window
// again.
#pragma once

#include "editor/ui/tool_window.h"

namespace zelta {

class Tabout : public ToolWindow {
  Q_OBJECT
 public:
  explicit Tabout(QWidget* mainWindow);
};

}  // namespace zelta
