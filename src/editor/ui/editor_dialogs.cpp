#include "editor/ui/editor_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

const QString kTitle = QStringLiteral("Zelta Editor");
const QString kFunctionListSuffix = QStringLiteral("ztfs");

std::optional<QString> RunFileDialog(QFileDialog& dialog, const QString& defaultSuffix = QStringLiteral("ztc")) {
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

SaveAnswer QtEditorDialogs::AskToSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, kTitle, QString::fromUtf8("Сохранить текущий проект?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  switch (box.exec()) {
    case QMessageBox::Yes: return SaveAnswer::Yes;
    case QMessageBox::No: return SaveAnswer::No;
    default: return SaveAnswer::Cancel;
  }
}

std::optional<QString> QtEditorDialogs::ChooseFileToOpen(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Zelta Project (*.ztc)"), QStringLiteral("Zelta Library (*.zte)"),
                         QStringLiteral("All files (*)")});
  return RunFileDialog(dialog);
}

std::optional<QString> QtEditorDialogs::ChooseFileToSave(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QString::fromUtf8("Проект Zelta (*.ztc)"), QString::fromUtf8("Библиотека Zelta (*.zte)")});
  return RunFileDialog(dialog);
}

std::optional<QString> QtEditorDialogs::ChooseExportFile(QWidget* parent, ExportFormat format) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (format == ExportFormat::Html) {
    dialog.setNameFilters({QString::fromUtf8("Файлы HTML  (*.html)"), QString::fromUtf8("Файлы HTM (*.htm)")});
    return RunFileDialog(dialog, QStringLiteral("html"));
  }
  dialog.setNameFilters({QString::fromUtf8("Файлы RTF (*.rtf)")});
  return RunFileDialog(dialog, QStringLiteral("rtf"));
}

void QtEditorDialogs::ShowError(QWidget* parent, const Failure& failure) {
  QMessageBox::critical(parent, kTitle, ToQString(failure.text));
}

void QtEditorDialogs::ShowWarning(QWidget* parent, const QString& text) { QMessageBox::warning(parent, kTitle, text); }

std::optional<QString> QtEditorDialogs::ChooseFunctionListToSave(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilter(QString::fromUtf8("Сборщик функций Zelta (*.ztfs)"));
  return RunFileDialog(dialog, kFunctionListSuffix);
}

std::optional<QString> QtEditorDialogs::ChooseFunctionListToOpen(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromUtf8("Сборщик функций Zelta (*.ztfs)"));
  return RunFileDialog(dialog, kFunctionListSuffix);
}

bool QtEditorDialogs::AskToOpenAssembled(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, kTitle, QString::fromUtf8("Файл был собран. Открыть его?"),
                  QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zelta
