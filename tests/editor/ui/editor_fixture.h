// A main window in a toolchain folder of its own (a copy of build.exe and a stub), with scripted
// answers to its questions and file dialogs.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "editor/ui/editor_dialogs.h"
#include "editor/ui/teditor.h"
#include "platform/ui/qt_text.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta::test {

// Runs as a program image: notes that it ran beside itself, then ends before the program tail.
inline const std::string kScriptStub = "#!/bin/sh\necho ran > \"$0.ran\"\nexit 0\n";

struct DialogLog {
  int questions = 0;
  int saveDialogs = 0;
  int openDialogs = 0;
  int listDialogs = 0;      // the function list dialogs of the split and the assembly
  int openAssembledQuestions = 0;
  int exportDialogs = 0;
  std::vector<QString> errors;
  std::vector<QString> warnings;
  std::vector<QString> missingCharacterWarnings;
  int stopProgramQuestions = 0;
};

class ScriptedDialogs : public EditorDialogs {
 public:
  explicit ScriptedDialogs(std::shared_ptr<DialogLog> log) : log_(std::move(log)) {}
  std::deque<SaveAnswer> answers;
  std::deque<QString> files;  // the files chosen in the file dialogs in turn; an empty name cancels
  std::deque<bool> openAssembled;  // the answers to opening an assembled project; none left: No
  std::deque<Answer> missingCharacterAnswers;  // none left: Cancel
  std::deque<Answer> stopProgramAnswers;       // none left: Cancel

  SaveAnswer AskToSave(QWidget*) override;
  std::optional<QString> ChooseFileToOpen(QWidget*) override;
  std::optional<QString> ChooseFileToSave(QWidget*) override;
  std::optional<QString> ChooseExportFile(QWidget*, ExportFormat) override;
  void ShowError(QWidget*, const Failure& failure) override { log_->errors.push_back(FailureText(failure)); }
  void ShowWarning(QWidget*, const QString& text) override { log_->warnings.push_back(text); }
  std::optional<QString> ChooseFunctionListToSave(QWidget*) override;
  std::optional<QString> ChooseFunctionListToOpen(QWidget*) override;
  bool AskToOpenAssembled(QWidget*) override;
  Answer AskAboutMissingCharacters(QWidget*, const QString& warning) override;
  Answer AskToStopProgram(QWidget*) override;

 private:
  std::optional<QString> NextFile();
  std::shared_ptr<DialogLog> log_;
};

class EditorFixture {
 public:
  explicit EditorFixture(const std::string& stub = kScriptStub);
  std::filesystem::path tool() const { return temp.path() / "tool"; }
  // Starts the window, optionally with a file argument (a path under the temporary folder).
  Teditor& Start(std::optional<std::string> fileArgument = std::nullopt);
  // What another window in the same toolchain folder starts with, its dialogs logged in `log`.
  struct Setup {
    EditorSetup setup;
    std::unique_ptr<ScriptedDialogs> dialogs;
  };
  Setup SecondWindow();
  ScriptedDialogs& dialogs() { return *dialogs_; }

  TempFolder temp;
  // Whether the window takes its toolchain folder for writable (tests run as root, for whom every
  // folder is writable, so the read-only installation is chosen here).
  bool toolchainWritable = true;
  std::shared_ptr<DialogLog> log = std::make_shared<DialogLog>();
  std::unique_ptr<Teditor> editor;

 private:
  EditorSetup MakeSetup() const;

  ScriptedDialogs* dialogs_ = nullptr;
};

// Serves events until the condition holds or 20 seconds pass; the condition's last value.
bool WaitFor(const std::function<bool()>& condition);

// Lets the status bar's refresh run.
void Settle();

}  // namespace zelta::test
