// Ttodolist: the TODO list window, a read-only table of the document's markers (importance, line
// number, text). Selecting a row asks the main window to put the caret on that line.
#pragma once

#include <vector>

#include "editor/core/todo_markers.h"
#include "editor/ui/tool_window.h"

class QTableWidget;

namespace zelta {

class Ttodolist : public ToolWindow {
  Q_OBJECT
 public:
  explicit Ttodolist(QWidget* mainWindow);

  // Fills the table with the rows (FillTodoList's) and shows the window over the main window.
  void ShowRows(const std::vector<TodoRow>& rows);
  QTableWidget* table() const { return table_; }

 signals:
  // A row was selected: the line number in its second column.
  void lineChosen(int line);

 private:
  void RowSelected();  // tdlistSelectItem

  QTableWidget* table_;
};

}  // namespace zelta
