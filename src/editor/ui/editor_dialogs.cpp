/*
 * Implements the editor's questions and file choices with Qt file dialogs and the shared message
 * box helper. Each chooser sets its own accept mode, file mode and filters, then runs through
 * RunFileDialog, which sets the default suffix and returns the first chosen path, or nothing when
 * cancelled. The yes/no/cancel questions go through YesNoCancel, which maps the box's answer codes
 * onto Answer.
 */
#include "editor/ui/editor_dialogs.h"

#include <QFileDialog>

#include "platform/ui/qt_message_box.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

const QString kTitle = QStringLiteral("Zelta Editor");
const QString kFunctionListSuffix = QStringLiteral("ztfs");

// The suffix, "ztc" unless given, is added to a typed name that has none; an accepted dialog with
// no selected file also gives nothing.
std::optional<QString> RunFileDialog(QFileDialog& dialog, const QString& defaultSuffix = QStringLiteral("ztc")) {
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

Answer YesNoCancel(QWidget* parent, const QString& text, MessageIcon icon) {
  // Any code other than yes or no counts as Cancel.
  switch (ShowQtMessageBox(parent, kTitle, text, icon, MessageButtons::YesNoCancel)) {
    case kAnswerYes: return Answer::Yes;
    case kAnswerNo: return Answer::No;
    default: return Answer::Cancel;
  }
}

}  // namespace

SaveAnswer QtEditorDialogs::AskToSave(QWidget* parent) {
  switch (YesNoCancel(parent, QString::fromUtf8("Сохранить текущий проект?"), MessageIcon::Exclamation)) {
    case Answer::Yes: return SaveAnswer::Yes;
    case Answer::No: return SaveAnswer::No;
    case Answer::Cancel: break;
  }
  // Reached only from the Cancel case.
  return SaveAnswer::Cancel;
}

Answer QtEditorDialogs::AskAboutMissingCharacters(QWidget* parent, const QString& warning) {
  return YesNoCancel(parent, warning, MessageIcon::Exclamation);
}

Answer QtEditorDialogs::AskToStopProgram(QWidget* parent) {
  return YesNoCancel(parent, QString::fromUtf8("Запущенная программа ещё работает. Остановить её?"),
                     MessageIcon::Question);
}

std::optional<QString> QtEditorDialogs::ChooseFileToOpen(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only an existing file can be chosen.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Zelta Project (*.ztc)"), QStringLiteral("Zelta Library (*.zte)"),
                         QStringLiteral("All files (*)")});
  return RunFileDialog(dialog);
}

std::optional<QString> QtEditorDialogs::ChooseFileToSave(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Without DontConfirmOverwrite, the dialog itself asks before an existing file is replaced.
  dialog.setNameFilters({QString::fromUtf8("Проект Zelta (*.ztc)"), QString::fromUtf8("Библиотека Zelta (*.zte)")});
  return RunFileDialog(dialog);
}

std::optional<QString> QtEditorDialogs::ChooseExportFile(QWidget* parent, ExportFormat format) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // An export replaces an existing file without asking.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Only HTML is tested here; any other format gets the RTF filter and suffix.
  if (format == ExportFormat::Html) {
    dialog.setNameFilters({QString::fromUtf8("Файлы HTML  (*.html)"), QString::fromUtf8("Файлы HTM (*.htm)")});
    return RunFileDialog(dialog, QStringLiteral("html"));
  }
  dialog.setNameFilters({QString::fromUtf8("Файлы RTF (*.rtf)")});
  return RunFileDialog(dialog, QStringLiteral("rtf"));
}

void QtEditorDialogs::ShowError(QWidget* parent, const Failure& failure) {
  // Only the failure's text is shown, in a box with the stop icon.
  ShowQtMessageBox(parent, kTitle, ToQString(failure.text), MessageIcon::Stop, MessageButtons::Ok);
}

void QtEditorDialogs::ShowWarning(QWidget* parent, const QString& text) {
  ShowQtMessageBox(parent, kTitle, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

std::optional<QString> QtEditorDialogs::ChooseFunctionListToSave(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilter(QString::fromUtf8("Сборщик функций Zelta (*.ztfs)"));
  // Both function-list dialogs add "ztfs" to a name without a suffix.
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
  // True only for the yes answer.
  return ShowQtMessageBox(parent, kTitle, QString::fromUtf8("Файл был собран. Открыть его?"), MessageIcon::Question,
                          MessageButtons::YesNo) == kAnswerYes;
}

}  // namespace zelta
