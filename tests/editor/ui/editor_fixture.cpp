#include "editor_fixture.h"

#include <QThread>

#include "platform/ui/qt_text.h"

namespace zelta::test {

namespace fs = std::filesystem;

SaveAnswer ScriptedDialogs::AskToSave(QWidget*) {
  ++log_->questions;
  // Counted even when nothing is queued; an empty queue answers Cancel.
  const SaveAnswer answer = answers.empty() ? SaveAnswer::Cancel : answers.front();
  if (!answers.empty()) answers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::NextFile() {
  if (files.empty()) return std::nullopt;
  const QString file = files.front();
  files.pop_front();
  // An empty queued name stands for a cancelled dialog and is consumed like any other entry.
  if (file.isEmpty()) return std::nullopt;
  return file;
}

std::optional<QString> ScriptedDialogs::ChooseFileToOpen(QWidget*) {
  ++log_->openDialogs;
  return NextFile();
}

std::optional<QString> ScriptedDialogs::ChooseFileToSave(QWidget*) {
  ++log_->saveDialogs;
  return NextFile();
}

std::optional<QString> ScriptedDialogs::ChooseFunctionListToSave(QWidget*) {
  ++log_->listDialogs;
  return NextFile();
}

std::optional<QString> ScriptedDialogs::ChooseFunctionListToOpen(QWidget*) {
  ++log_->listDialogs;
  return NextFile();
}

bool ScriptedDialogs::AskToOpenAssembled(QWidget*) {
  ++log_->openAssembledQuestions;
  // An empty queue answers false, taken as No.
  const bool answer = !openAssembled.empty() && openAssembled.front();
  if (!openAssembled.empty()) openAssembled.pop_front();
  return answer;
}

// The next scripted answer; Cancel when none is left.
Answer NextAnswer(std::deque<Answer>& answers) {
  if (answers.empty()) return Answer::Cancel;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

Answer ScriptedDialogs::AskAboutMissingCharacters(QWidget*, const QString& warning) {
  log_->missingCharacterWarnings.push_back(warning);
  return NextAnswer(missingCharacterAnswers);
}

Answer ScriptedDialogs::AskToStopProgram(QWidget*) {
  ++log_->stopProgramQuestions;
  return NextAnswer(stopProgramAnswers);
}

std::optional<QString> ScriptedDialogs::ChooseExportFile(QWidget*, ExportFormat) {
  ++log_->exportDialogs;
  return NextFile();
}

EditorFixture::EditorFixture(const std::string& stub) {
  // The toolchain folder tool/ holds a copy of the real build.exe and the stub written as
  // Zelta.dat.
  CopyFromToolchain(tool(), {"build.exe"});
  temp.Write("tool/Zelta.dat", stub);
}

EditorSetup EditorFixture::MakeSetup() const {
  EditorSetup setup;
  setup.editorFolder = temp.slashed() + "tool/";
  setup.executablePath = (tool() / "zte.exe").string();
  setup.dataHome = (temp.path() / "data").string();
  // The places depend on toolchainWritable; the scratch folder is made so scratch documents can be
  // written.
  setup.places = DecideEditorPlaces(setup.editorFolder, setup.dataHome, toolchainWritable);
  MakeFolder(setup.places.scratchFolder);
  return setup;
}

EditorFixture::Setup EditorFixture::SecondWindow() { return {MakeSetup(), std::make_unique<ScriptedDialogs>(log)}; }

Teditor& EditorFixture::Start(std::optional<std::string> fileArgument) {
  auto dialogs = std::make_unique<ScriptedDialogs>(log);
  // The window owns the dialogs; the raw pointer behind dialogs() is valid only while that window
  // lives.
  dialogs_ = dialogs.get();
  EditorSetup setup = MakeSetup();
  setup.fileToOpen = std::move(fileArgument);
  editor = std::make_unique<Teditor>(std::move(setup), std::move(dialogs));
  editor->show();
  Settle();
  return *editor;
}

bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  // Each round serves events for up to 20 ms and sleeps 5 ms, for about 20 seconds at most; the
  // result is the condition checked once more.
  while (!condition() && waited.elapsed() < 20000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return condition();
}

void Settle() {
  // Five rounds of events with 12 ms pauses, about 60 ms, then one last pass.
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QThread::msleep(12);
  }
  QApplication::processEvents();
}

}  // namespace zelta::test
