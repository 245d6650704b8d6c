// The questions and file choices of the main window, behind an interface so that the window's
// commands can be driven without a person at the screen.
#pragma once

#include <QString>
#include <optional>

#include "editor/core/document_export.h"
#include "editor/core/failure.h"

class QWidget;

namespace zelta {

enum class SaveAnswer { Yes, No, Cancel };
enum class Answer { Yes, No, Cancel };

class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // "Сохранить текущий проект?" with Yes, No and Cancel.
  virtual SaveAnswer AskToSave(QWidget* parent) = 0;
  // The open and save dialogs; nothing when cancelled.
  virtual std::optional<QString> ChooseFileToOpen(QWidget* parent) = 0;
  virtual std::optional<QString> ChooseFileToSave(QWidget* parent) = 0;
  // The save dialog of an export, with the format's filters; no question before replacing a file.
  virtual std::optional<QString> ChooseExportFile(QWidget* parent, ExportFormat format) = 0;
  // A failed file operation or build: its text in an error box.
  virtual void ShowError(QWidget* parent, const Failure& failure) = 0;
  // A warning with an OK button.
  virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
  // The function list dialogs: the split's save dialog and the assembly's open dialog.
  virtual std::optional<QString> ChooseFunctionListToSave(QWidget* parent) = 0;
  virtual std::optional<QString> ChooseFunctionListToOpen(QWidget* parent) = 0;
  // "Файл был собран. Открыть его?" with Yes and No; true for Yes.
  virtual bool AskToOpenAssembled(QWidget* parent) = 0;
  // Before a save in code page 1251 of a text holding characters that it lacks: the warning
  // names them; Yes writes UTF-8, No writes "?" for them, Cancel writes nothing.
  virtual Answer AskAboutMissingCharacters(QWidget* parent, const QString& warning) = 0;
  // Closing while the started program runs: Yes stops it, No leaves it running, Cancel keeps the
  // Editor open.
  virtual Answer AskToStopProgram(QWidget* parent) = 0;
};

// The dialogs as windows; the boxes in the toolchain's one look.
class QtEditorDialogs : public EditorDialogs {
 public:
  SaveAnswer AskToSave(QWidget* parent) override;
  std::optional<QString> ChooseFileToOpen(QWidget* parent) override;
  std::optional<QString> ChooseFileToSave(QWidget* parent) override;
  std::optional<QString> ChooseExportFile(QWidget* parent, ExportFormat format) override;
  void ShowError(QWidget* parent, const Failure& failure) override;
  void ShowWarning(QWidget* parent, const QString& text) override;
  std::optional<QString> ChooseFunctionListToSave(QWidget* parent) override;
  std::optional<QString> ChooseFunctionListToOpen(QWidget* parent) override;
  bool AskToOpenAssembled(QWidget* parent) override;
  Answer AskAboutMissingCharacters(QWidget* parent, const QString& warning) override;
  Answer AskToStopProgram(QWidget* parent) override;
};

}  // namespace zelta
