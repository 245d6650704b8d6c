// Compile and compile-and-run: the document goes to the Builder through the hand-off files, the
// Editor waits for the Builder's process to end (the event loop keeps running), takes the program
// beside the source and, for compile-and-run, runs it with the window minimised.
#include <QAction>

#include "editor/ui/document_files.h"
#include "editor/ui/program_runner.h"
#include "editor/ui/teditor.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

const char* const kCompileActions[] = {"compileAndRun", "compileWithoutRun", "toolCompileAndRun",
                                       "toolCompileWithoutRun"};

}  // namespace

bool Teditor::compileRunning() const {
  return builder_->state() != QProcess::NotRunning || program_->state() != QProcess::NotRunning ||
         !compiledSource_.empty();
}

void Teditor::ToolButton10Click() { StartCompile(true); }

void Teditor::ToolButton11Click() { StartCompile(false); }

void Teditor::SetCompileRunning(bool running) {
  for (const char* name : kCompileActions) action(QString::fromLatin1(name))->setEnabled(!running);
}

void Teditor::StartCompile(bool runAfterBuild) {
  if (compileRunning() || !SaveDocument()) return;
  const std::string source = document_.FullPath();
  const std::string failure = PrepareHandOff(handOff_, source);
  if (!failure.empty()) {
    dialogs_->ShowError(this, ToQString(failure));
    return;
  }
  compiledSource_ = source;
  runAfterBuild_ = runAfterBuild;
  SetCompileRunning(true);
  builder_->disconnect(this);
  connect(builder_, &QProcess::finished, this, [this] { BuilderEnded(BuilderEndOf(*builder_)); });
  connect(builder_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) BuilderEnded(BuilderEndOf(*builder_));
  });
  StartBuilderProcess(*builder_, NativeFilePath(handOff_.Builder()));
}

void Teditor::BuilderEnded(const BuilderEnd& end) {
  const BuildResult result = FetchProgram(handOff_, compiledSource_, end);
  if (!result.programPath) {
    FinishCompile(ToQString(result.failure));
    return;
  }
  if (!runAfterBuild_) {
    FinishCompile(QString());
    return;
  }
  RunProgram(*result.programPath);
}

void Teditor::RunProgram(const std::string& programPath) {
  wasMaximized_ = isMaximized();
  showMinimized();
  action(QStringLiteral("stopProgram"))->setEnabled(true);
  program_->disconnect(this);
  connect(program_, &QProcess::finished, this, &Teditor::ProgramEnded);
  connect(program_, &QProcess::errorOccurred, this, [this, programPath](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    ProgramEnded();
    dialogs_->ShowError(this, ToQString(programPath) + QStringLiteral(": ") + program_->errorString());
  });
  StartProgramProcess(*program_, NativeFilePath(programPath));
}

void Teditor::ProgramEnded() {
  action(QStringLiteral("stopProgram"))->setEnabled(false);
  if (wasMaximized_) {
    showMaximized();
  } else {
    showNormal();
  }
  update();
  FinishCompile(QString());
}

void Teditor::StopProgramClick() {
  if (program_->state() != QProcess::NotRunning) program_->kill();
}

void Teditor::FinishCompile(const QString& failure) {
  RemoveHandOffFiles(handOff_);
  compiledSource_.clear();
  SetCompileRunning(false);
  if (!failure.isEmpty()) dialogs_->ShowError(this, failure);
  emit compileFinished();
}

}  // namespace zelta
