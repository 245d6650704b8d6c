// "Файл > Экспорт > В .html / В .rtf": the document with its highlighting goes to the file chosen
// in the save dialog. A file that cannot be written is reported and left as it was.
#include <QDir>
#include <QFileInfo>

#include "editor/core/replacing_file.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/teditor.h"
#include "platform/ui/qt_text.h"

namespace zelta {

void Teditor::ExportWithDialog(ExportFormat format) {
  const std::optional<QString> chosen = dialogs_->ChooseExportFile(this, format);
  if (!chosen) return;
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  const std::string text = Utf8ToCp1251(codeEdit_->Utf8Text().toStdString());
  // The chosen name as the system gives it, so that a folder outside code page 1251 is written.
  ReportFailure(WriteWholeNativeFile(chosen->toStdString(), ExportDocument(format, text)));
}

}  // namespace zelta
