// Taddtodof: the add-TODO window. It shows the number that the new marker's line will have, asks
// for an importance (0 to 9) and a description, and hands the marker to the main window.
#pragma once

#include <string>

#include "editor/ui/tool_window.h"

class QLineEdit;
class QSpinBox;

namespace zelta {

class Taddtodof : public ToolWindow {
  Q_OBJECT
 public:
  explicit Taddtodof(QWidget* mainWindow);

  // Shows the window over the main window for the marker's line (1-based): importance 0, an empty
  // description, the focus on the importance.
  void ShowForLine(int lineNumber);  // FormShow

 signals:
  // The marker to write (code page 1251); the window is hidden right after.
  void markerAdded(const std::string& marker);

 private:
  void AddMarker();  // addtodoClick, Enter in the description and the line

  QSpinBox* importanceBox_;
  QLineEdit* descriptionEdit_;
  QLineEdit* lineEdit_;
};

}  // namespace zelta
