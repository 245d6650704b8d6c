// Compile and compile-and-run: the document goes to the Builder through the hand-off files (or,
// from a read-only toolchain folder, on the Builder's command line), the Editor waits for the
// Builder's process to end (the event loop keeps running), takes the program beside the source and, for compile-and-run, runs it with the window minimised.
#include <QAction>
#include <QStatusBar>

#include "editor/core/command_line_build.h"
#include "editor/ui/detached_program.h"
#include "editor/ui/program_runner.h"
#include "editor/ui/teditor.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

const char* const kCompileActions[] = {"compileAndRun", "compileWithoutRun", "toolCompileAndRun",
                                       "toolCompileWithoutRun"};


// The Builder's arguments on the route of this Editor, as native file names.
QStringList BuilderArguments(BuildRoute route, const std::string& source) {
  QStringList arguments;
  if (route == BuildRoute::CommandLine) {
    for (const std::string& argument : CommandLineBuildArguments(source)) arguments << QString::fromStdString(argument);
  }
  return arguments;
}

}  // namespace

bool Teditor::compileRunning() const {
  return builderProcess_->state() != QProcess::NotRunning || program_->running() || !compiledSource_.empty();
}

void Teditor::CompileAndRun() { StartCompile(true); }

void Teditor::Compile() { StartCompile(false); }

void Teditor::SetCompileRunning(bool running) {
  for (const char* name : kCompileActions) action(QString::fromLatin1(name))->setEnabled(!running);
}

void Teditor::StartCompile(bool runAfterBuild) {
  if (compileRunning() || !SaveDocument() || !CheckBeforeBuild()) return;
  const std::string source = document_.FullPath();
  const BuildRoute route = setup_.places.buildRoute;
  if (route == BuildRoute::HandOff && !ReportFailure(PrepareHandOff(handOff_, source))) return;
  compiledSource_ = source;
  runAfterBuild_ = runAfterBuild;
  SetCompileRunning(true);
  builderProcess_->disconnect(this);
  connect(builderProcess_, &QProcess::finished, this, [this] { BuilderEnded(BuilderEndOf(*builderProcess_)); });
  connect(builderProcess_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) BuilderEnded(BuilderEndOf(*builderProcess_));
  });
  StartBuilderProcess(*builderProcess_, QString::fromStdString(handOff_.Builder()), BuilderArguments(route, source),
                      QString::fromStdString(document_.folder()));
}

void Teditor::BuilderEnded(const BuilderEnd& end) {
  const Result<std::string> program = setup_.places.buildRoute == BuildRoute::HandOff
                                          ? FetchProgram(handOff_, compiledSource_, end)
                                          : CommandLineBuildProgram(handOff_.Builder(), compiledSource_, end);
  if (!program.ok()) {
    FinishCompile(program.failure());
    return;
  }
  if (!runAfterBuild_) {
    statusBar()->showMessage(QString::fromUtf8("Программа записана: ") + QString::fromStdString(program.value()));
    FinishCompile({});
    return;
  }
  RunProgram(program.value());
}

void Teditor::RunProgram(const std::string& programPath) {
  wasMaximized_ = isMaximized();
  showMinimized();
  action(QStringLiteral("stopProgram"))->setEnabled(true);
  if (!program_->Start(QString::fromStdString(programPath), QString::fromStdString(document_.folder()))) {
    ProgramEnded();
    ReportFailure(Failure{Utf8ToCp1251(programPath) + ": " + FromQString(program_->errorString()),
                          Utf8ToCp1251(programPath), programPath});
  }
}

void Teditor::ProgramEnded() {
  action(QStringLiteral("stopProgram"))->setEnabled(false);
  if (wasMaximized_) {
    showMaximized();
  } else {
    showNormal();
  }
  update();
  FinishCompile({});
}

void Teditor::StopProgram() { program_->Stop(); }

bool Teditor::AskToStopProgram() {
  if (!program_->running()) return true;
  switch (dialogs_->AskToStopProgram(this)) {
    case Answer::Yes:
      program_->Stop();
      return true;
    case Answer::No:
      // The program runs on by itself; the Editor only tidies its own files.
      program_->LetGo();
      FinishCompile({});
      return true;
    case Answer::Cancel: break;
  }
  return false;
}

void Teditor::FinishCompile(const Result<>& outcome) {
  if (setup_.places.buildRoute == BuildRoute::HandOff) RemoveHandOffFiles(handOff_);
  compiledSource_.clear();
  SetCompileRunning(false);
  ReportFailure(outcome);
  emit compileFinished();
}

}  // namespace zelta
