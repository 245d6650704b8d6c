#include "editor/ui/program_runner.h"

namespace zelta {

void StartBuilderProcess(QProcess& builder, const QString& builderPath, const QStringList& arguments,
                         const QString& documentFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The terminal form of the Builder's reports, whose input (none) ends at once: a failure is
  // reported once, on its standard error, and never waits for an answer.
  environment.insert(QStringLiteral("ZELTA_UI"), QStringLiteral("tty"));
  builder.setProcessEnvironment(environment);
  builder.setProgram(builderPath);
  builder.setArguments(arguments);
  builder.setWorkingDirectory(documentFolder);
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

}  // namespace zelta
