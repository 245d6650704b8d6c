#include "editor/ui/detached_program.h"

#include <QProcess>
#include <QSocketNotifier>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelta {

DetachedProgram::DetachedProgram(QObject* parent) : QObject(parent) {}

DetachedProgram::~DetachedProgram() {
  if (running()) kill(static_cast<pid_t>(-pid_), SIGKILL);
  Forget();
}

bool DetachedProgram::Start(const QString& programPath, const QString& folder) {
  QProcess process;
  process.setProgram(programPath);
  process.setWorkingDirectory(folder);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // A session of its own: no controlling terminal (its console is a window), and one process
  // group that Stop can end as a whole.
  process.setChildProcessModifier([] { setsid(); });
  qint64 pid = 0;
  if (!process.startDetached(&pid)) {
    errorString_ = process.errorString();
    return false;
  }
  pid_ = pid;
  processFile_ = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
  if (processFile_ < 0) {
    // Ended before it could be watched: nothing is left to wait for.
    QMetaObject::invokeMethod(this, &DetachedProgram::finished, Qt::QueuedConnection);
    return true;
  }
  endNotifier_ = new QSocketNotifier(processFile_, QSocketNotifier::Read, this);
  connect(endNotifier_, &QSocketNotifier::activated, this, &DetachedProgram::Ended);
  return true;
}

void DetachedProgram::Stop() {
  if (!running()) return;
  if (kill(static_cast<pid_t>(-pid_), SIGKILL) != 0) kill(static_cast<pid_t>(pid_), SIGKILL);
}

void DetachedProgram::LetGo() { Forget(); }

void DetachedProgram::Ended() {
  Forget();
  emit finished();
}

void DetachedProgram::Forget() {
  delete endNotifier_;
  endNotifier_ = nullptr;
  if (processFile_ >= 0) close(processFile_);
  processFile_ = -1;
}

}  // namespace zelta
