#include "editor/ui/program_runner.h"

#include <QDir>
#include <unistd.h>

namespace zelta {

void StartBuilderProcess(QProcess& builder, const QString& builderPath, const QStringList& arguments) {
  builder.setProgram(builderPath);
  builder.setArguments(arguments);
  builder.setWorkingDirectory(QDir::currentPath());
  builder.setStandardInputFile(QProcess::nullDevice());
  builder.setStandardOutputFile(QProcess::nullDevice());
  builder.setReadChannel(QProcess::StandardError);
  builder.start();
}

BuilderEnd BuilderEndOf(QProcess& builder) {
  BuilderEnd end;
  end.started = builder.error() != QProcess::FailedToStart;
  end.exitedNormally = end.started && builder.exitStatus() == QProcess::NormalExit;
  end.exitStatus = builder.exitCode();
  end.standardError = builder.readAllStandardError().toStdString();
  return end;
}

void StartProgramProcess(QProcess& program, const QString& programPath) {
  program.setProgram(programPath);
  program.setArguments({});
  program.setWorkingDirectory(QDir::currentPath());
  program.setStandardInputFile(QProcess::nullDevice());
  program.setStandardOutputFile(QProcess::nullDevice());
  program.setStandardErrorFile(QProcess::nullDevice());
  program.setChildProcessModifier([] { setsid(); });
  program.start();
}

}  // namespace zelta
