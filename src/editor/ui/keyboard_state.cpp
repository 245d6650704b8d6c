/*
 * Reads the Num Lock and Caps Lock state from the X server through Xkb and turns it into
 * status-bar captions. ReadLockKeys takes one snapshot of the pressed keys and reads both locks
 * from it. On any platform other than xcb every field stays false, so LockPanelText gives empty
 * text.
 */
#include "editor/ui/keyboard_state.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace zelta {
namespace {

Display* X11Display() {
  // Only the xcb platform has an X display; any other platform returns null, and ReadLockKeys then
  // returns defaults.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

LockKeyState ReadLock(Display* display, const char* indicatorName, KeySym key, const char (&keymap)[32]) {
  LockKeyState state;
  Bool on = False;
  const Atom indicator = XInternAtom(display, indicatorName, False);
  // If the indicator can't be read, toggled stays false.
  if (XkbGetNamedIndicator(display, indicator, nullptr, &on, nullptr, nullptr)) state.toggled = on;
  const KeyCode code = XKeysymToKeycode(display, key);
  // XQueryKeymap packs one bit per keycode: keycode 20 is bit 20 % 8 = 4 of byte 20 / 8 = 2. A
  // keysym with no keycode (0) counts as not held.
  state.held = code != 0 && (keymap[code / 8] & (1 << (code % 8))) != 0;
  return state;
}

}  // namespace

LockKeys ReadLockKeys() {
  Display* display = X11Display();
  if (!display) return {};
  char keymap[32] = {};
  XQueryKeymap(display, keymap);
  return {ReadLock(display, "Num Lock", XK_Num_Lock, keymap), ReadLock(display, "Caps Lock", XK_Caps_Lock, keymap)};
}

QString LockPanelText(const QString& caption, LockKeyState state) {
  return state.toggled && !state.held ? caption : QString();
}

}  // namespace zelta
