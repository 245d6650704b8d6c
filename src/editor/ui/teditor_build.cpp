// Compile and compile-and-run: the document goes to the Builder through the hand-off files (or,
// from a read-only toolchain folder, on the Builder's command line), the Editor waits for the Builder's process to end (the event loop keeps running), takes the program
// beside the source and, for compile-and-run, runs it with the window minimised.
#include <QAction>

#include "editor/core/command_line_build.h"

#include "editor/ui/document_files.h"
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
    for (const std::string& argument : CommandLineBuildArguments(source)) arguments << NativeFilePath(argument);
  }
  return arguments;
}

}  // namespace

bool Teditor::compileRunning() const {
  return builderProcess_->state() != QProcess::NotRunning || programProcess_->state() != QProcess::NotRunning ||
         !compiledSource_.empty();
}

void Teditor::CompileAndRun() { StartCompile(true); }

void Teditor::Compile() { StartCompile(false); }

void Teditor::SetCompileRunning(bool running) {
  for (const char* name : kCompileActions) action(QString::fromLatin1(name))->setEnabled(!running);
}

void Teditor::StartCompile(bool runAfterBuild) {
  if (compileRunning() || !SaveDocument()) return;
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
  StartBuilderProcess(*builderProcess_, NativeFilePath(handOff_.Builder()), BuilderArguments(route, source));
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
    FinishCompile({});
    return;
  }
  RunProgram(program.value());
}

void Teditor::RunProgram(const std::string& programPath) {
  wasMaximized_ = isMaximized();
  showMinimized();
  action(QStringLiteral("stopProgram"))->setEnabled(true);
  programProcess_->disconnect(this);
  connect(programProcess_, &QProcess::finished, this, &Teditor::ProgramEnded);
  connect(programProcess_, &QProcess::errorOccurred, this, [this, programPath](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    ProgramEnded();
    ReportFailure(Failure{programPath + ": " + FromQString(programProcess_->errorString()), programPath});
  });
  StartProgramProcess(*programProcess_, NativeFilePath(programPath));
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

void Teditor::StopProgram() {
  if (programProcess_->state() != QProcess::NotRunning) programProcess_->kill();
}

void Teditor::FinishCompile(const Result<>& outcome) {
  if (setup_.places.buildRoute == BuildRoute::HandOff) RemoveHandOffFiles(handOff_);
  compiledSource_.clear();
  SetCompileRunning(false);
  ReportFailure(outcome);
  emit compileFinished();
}

}  // namespace zelta
