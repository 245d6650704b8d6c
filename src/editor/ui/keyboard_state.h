// The lock keys for the status bar: a panel shows its caption only while the lock is on and its
// key is not held down. Read from the X server; unknown elsewhere, which shows empty panels.
#pragma once

#include <QString>

namespace zelta {

struct LockKeyState {
  bool toggled = false;
  bool held = false;
};

struct LockKeys {
  LockKeyState num;
  LockKeyState caps;
};

LockKeys ReadLockKeys();

// "NUM"/"CAPS" when toggled and not held, else empty.
QString LockPanelText(const QString& caption, LockKeyState state);

}  // namespace zelta
