// The checker in the main window: "Компиляция > Проверить" and the check that opens every build.
// The checker runs in the Editor's own process: the command on the window's text, so that an
// unsaved document is checked as it stands and no file is written for it; a build on the file it
// has just saved, which is what the Builder is handed.
#include <QStatusBar>

#include "editor/ui/check_results.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/teditor.h"

namespace zelta {

void Teditor::ShowCheck(const DocumentCheck& check) {
  checkResults_->Show(check);
  statusBar()->showMessage(QString::fromStdString(CheckSummary(check)));
}

void Teditor::CheckDocumentCommand() {
  ShowCheck(CheckDocument(document_.FullPath(), codeEdit_->Utf8Text().toStdString(), setup_.editorFolder));
}

bool Teditor::CheckBeforeBuild() {
  // The file just saved, as the Builder will read it.
  const DocumentCheck check = CheckDocumentFile(document_.FullPath(), setup_.editorFolder);
  ShowCheck(check);
  if (!check.HasErrors()) return true;
  if (const std::optional<Diagnostic> first = check.FirstDocumentError())
    checkResults_->GoToPlace(first->line, first->column);
  return false;
}

}  // namespace zelta
