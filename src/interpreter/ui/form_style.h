// Shared looks of the Interpreter's forms: twips to pixels, and the fonts of their design
// (Arial, Times New Roman, Courier New) as the metric-compatible Liberation families that the
// setup script installs.
#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "interpreter/core/dialogs/menu_layout.h"

namespace zelta {

// To the nearest pixel, so that offsets below a pixel (a shadow 10 twips off) still show.
inline int Pixels(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
inline int Twips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect PixelRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}
inline QRect PixelRect(const TwipRect& r) { return PixelRect(r.left, r.top, r.width, r.height); }

// A font of the forms' design: its size in points at 96 dots per inch, as pixels, so that texts
// fill the same twips on any screen.
inline QFont FormFont(const char* family, double points, bool bold = false) {
  QFont font(family);
  font.setPixelSize(static_cast<int>(points * 96 / 72 + 0.5));
  font.setBold(bold);
  return font;
}
inline QFont SansFont(double points, bool bold = false) { return FormFont("Liberation Sans", points, bold); }
inline QFont SerifFont(double points, bool bold = false) { return FormFont("Liberation Serif", points, bold); }
inline QFont MonoFont(double points, bool bold = false) { return FormFont("Liberation Mono", points, bold); }

// Dialog frames: a title, no minimise, maximise or close button, no taskbar entry.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Places a window in the middle of the primary screen.
inline void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
}

inline const QColor kLightGrey(0xE0, 0xE0, 0xE0);

}  // namespace zelta
