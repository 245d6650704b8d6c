// The checker in the main window: "Компиляция > Проверить" and the check that opens every build.
// The checker runs in the Editor's own process on the window's text, so an unsaved document is
// checked as it stands and no file is written for it.
#include <QStatusBar>

#include "editor/ui/check_results.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/teditor.h"

namespace zelta {

DocumentCheck Teditor::CheckDocumentCommand() {
  DocumentCheck check =
      CheckDocument(document_.FullPath(), codeEdit_->Utf8Text().toStdString(), setup_.editorFolder);
  checkResults_->Show(check);
  statusBar()->showMessage(QString::fromStdString(CheckSummary(check)));
  return check;
}

bool Teditor::CheckBeforeBuild() {
  const DocumentCheck check = CheckDocumentCommand();
  if (!check.HasErrors()) return true;
  if (const std::optional<Diagnostic> first = check.FirstDocumentError())
    checkResults_->GoToPlace(first->line, first->column);
  return false;
}

}  // namespace zelta
