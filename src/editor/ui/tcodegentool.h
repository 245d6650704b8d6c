// Tcodegentool: the code generator window. The lines of the left memo become write statements in
// the right memo, and those are put on the clipboard. Both memos keep their text between openings.
#pragma once

#include "editor/ui/tool_window.h"

class QLabel;
class QPlainTextEdit;

namespace zelta {

class Tcodegentool : public ToolWindow {
  Q_OBJECT
 public:
  explicit Tcodegentool(QWidget* mainWindow);

  // Hides the "saved to the clipboard" label and shows the window over the main window.
  void ShowFresh();  // FormShow
  QPlainTextEdit* input() const { return input_; }
  QPlainTextEdit* output() const { return output_; }
  QLabel* savedLabel() const { return savedLabel_; }

 private:
  void Generate();  // doitClick

  QPlainTextEdit* input_;
  QPlainTextEdit* output_;
  QLabel* savedLabel_;
};

}  // namespace zelta
