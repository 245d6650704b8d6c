// Starting the Builder and the compiled program as processes of their own: no shell, the Editor's
// environment and current folder, no terminal of the Editor's.
#pragma once

#include <QProcess>

#include "editor/core/build_hand_off.h"

namespace zelta {

// The Builder with its arguments (none for the hand-off); its standard error is kept for the
// failure report.
void StartBuilderProcess(QProcess& builder, const QString& builderPath, const QStringList& arguments);
// How the Builder ended, once `finished` or `errorOccurred` has come.
BuilderEnd BuilderEndOf(QProcess& builder);

// The program by its path alone, in a session of its own so that it has no controlling terminal
// (its console is a window), with nothing of the Editor's on its standard streams.
void StartProgramProcess(QProcess& program, const QString& programPath);

}  // namespace zelta
