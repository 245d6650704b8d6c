// The checker's findings in the main window: a symbol in the editing control's margin on every
// line of the document that has a finding (the texts as its tooltip; the symbols move with the
// lines as the text is edited), and the list of all findings under the control (file, line,
// column, severity, text, code), hidden when there are none. A double click on a row of the
// document moves the caret to its place.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "editor/core/document_check.h"

class QDockWidget;
class QMainWindow;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelta {

class CodeEdit;

class CheckResults : public QObject {
  Q_OBJECT
 public:
  // The list goes into a dock under the window's central control.
  CheckResults(QMainWindow* window, CodeEdit* codeEdit);

  QTreeWidget* list() const { return list_; }
  QDockWidget* panel() const { return panel_; }

  void Show(const DocumentCheck& check);
  void Clear();
  // The texts of the findings marked on a line of the control (from 0), one a line; empty when none.
  QString TipOfLine(int line) const;
  // Moves the caret to a place of the document (line and column from 1) and gives the control the focus.
  void GoToPlace(size_t line, size_t column);

 protected:
  // The margin's tooltips.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Mark {
    int handle;  // the control's marker handle: it follows its line through edits
    QString text;
  };
  void AddRow(const Diagnostic& diagnostic, bool inDocument);
  void AddMark(const Diagnostic& diagnostic);
  void RowActivated(QTreeWidgetItem* row);
  int MarginsWidth() const;

  CodeEdit* codeEdit_;
  QDockWidget* panel_;
  QTreeWidget* list_;
  std::vector<Mark> marks_;
};

}  // namespace zelta
