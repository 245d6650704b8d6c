// The program that compile-and-run starts: a process of its own session, not a child the Editor
// must end with itself. The Editor watches it through a process descriptor until it ends, stops
// it (with everything it started) on request, or lets it go on running when the Editor closes.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace zelta {

class DetachedProgram : public QObject {
  Q_OBJECT
 public:
  explicit DetachedProgram(QObject* parent);
  // A program still watched is stopped: only LetGo leaves one running.
  ~DetachedProgram() override;

  // Starts the program by its path alone in `folder`, with nothing of the Editor's on its
  // standard streams; false with errorString() when it could not be started.
  bool Start(const QString& programPath, const QString& folder);
  bool running() const { return processFile_ >= 0; }
  const QString& errorString() const { return errorString_; }
  // Kills the program and whatever it started in its session; `finished` follows.
  void Stop();
  // Stops watching: the program runs on by itself and `finished` does not come.
  void LetGo();

 signals:
  void finished();

 private:
  void Ended();
  void Forget();

  qint64 pid_ = 0;
  int processFile_ = -1;  // the pidfd, readable once the program has ended
  QSocketNotifier* endNotifier_ = nullptr;
  QString errorString_;
};

}  // namespace zelta
