// Starting the Builder as a process of its own: no shell, the Editor's environment, no terminal
// of the Editor's.
#pragma once

#include <QProcess>

#include "editor/core/build_hand_off.h"

namespace zelta {

// The Builder with its arguments (none for the hand-off), in the document's folder (where it finds
// the libraries beside the source). Its reports go to its standard error only, where the Editor
// reads its failure line: the Editor shows one box for a failed build instead of the Builder's
// boxes and its own.
void StartBuilderProcess(QProcess& builder, const QString& builderPath, const QStringList& arguments,
                         const QString& documentFolder);
// How the Builder ended, once `finished` or `errorOccurred` has come.
BuilderEnd BuilderEndOf(QProcess& builder);

}  // namespace zelta
