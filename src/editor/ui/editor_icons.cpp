/*
 * Paints the toolbar and application icons at run time instead of loading image files. Drawn makes
 * a transparent 24-pixel square, turns on antialiasing, sets a 1.5-wide pen in the ink colour and
 * a white brush, then runs the given drawing function; Page and Triangle are shapes used by
 * several pictures. A picture can change the pen or brush after those defaults, and later shapes
 * are drawn over earlier ones.
 */
#include "editor/ui/editor_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace zelta {
namespace {

constexpr int kSize = 24;
const QColor kInk(0x1f, 0x4e, 0x9c);
const QColor kPaper(Qt::white);

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSize, kSize);
  // Transparent so that only the drawn shapes show on the toolbar.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.5));
  painter.setBrush(kPaper);
  draw(painter);
  return QIcon(pixmap);
}

// A sheet with its top right corner cut 5 pixels each way: for {5, 2, 14, 19} the right edge is
// 19, so the cut runs from (14, 2) to (19, 7).
void Page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 5, r.top());
  path.lineTo(r.right(), r.top() + 5);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.drawPath(path);
}

void Triangle(QPainter& p, QColor color) {
  p.setBrush(color);
  // The outline is the fill darkened by a factor of 1.3.
  p.setPen(QPen(color.darker(130), 1.5));
  p.drawPolygon(QPolygonF({QPointF(7, 4), QPointF(20, 12), QPointF(7, 20)}));
}

}  // namespace

// Each case returns its icon; a value outside the listed pictures falls through to an empty icon.
QIcon ToolbarIcon(ToolbarPicture picture) {
  switch (picture) {
    case ToolbarPicture::New:
      return Drawn([](QPainter& p) {
        Page(p, {5, 2, 14, 19});
        p.setPen(QPen(QColor(0x1f, 0x7a, 0x1f), 2));
        // A green plus over the page, in a 2-pixel pen.
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
      });
    case ToolbarPicture::Open:
      return Drawn([](QPainter& p) {
        p.setBrush(QColor(0xf2, 0xc8, 0x4b));
        p.drawRect(QRectF(2, 7, 18, 13));
        // A small tab on top of the yellow folder body.
        p.drawRect(QRectF(2, 4, 8, 3));
      });
    case ToolbarPicture::Save:
      return Drawn([](QPainter& p) {
        p.setBrush(kInk);
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setBrush(kPaper);
        // The paper-coloured shapes are drawn over the ink square.
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 14, 12, 7));
      });
    case ToolbarPicture::Cut:
      return Drawn([](QPainter& p) {
        p.drawLine(QPointF(7, 3), QPointF(15, 15));
        p.drawLine(QPointF(17, 3), QPointF(9, 15));
        // Two crossing lines with a ring at each lower end.
        p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
        p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
      });
    case ToolbarPicture::Copy:
      return Drawn([](QPainter& p) {
        Page(p, {3, 2, 12, 15});
        // The second page is drawn later, so it covers part of the first.
        Page(p, {9, 7, 12, 15});
      });
    case ToolbarPicture::Paste:
      return Drawn([](QPainter& p) {
        p.setBrush(QColor(0xc8, 0x96, 0x5a));
        p.drawRect(QRectF(3, 4, 14, 18));
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 2, 6, 4));
        // A page drawn over the brown board and its clip.
        Page(p, {10, 9, 11, 13});
      });
    case ToolbarPicture::CompileAndRun:
      return Drawn([](QPainter& p) { Triangle(p, QColor(0x2e, 0xa0, 0x2e)); });
    case ToolbarPicture::Compile:
      return Drawn([](QPainter& p) {
        p.setBrush(QColor(0x8a, 0x8a, 0x8a));
        p.drawRect(QRectF(3, 5, 18, 6));
        p.setBrush(QColor(0xc8, 0x96, 0x5a));
        // A grey bar above a narrow brown stem.
        p.drawRect(QRectF(10, 11, 4, 11));
      });
    case ToolbarPicture::Stop:
      return Drawn([](QPainter& p) {
        p.setBrush(QColor(0xc8, 0x28, 0x28));
        p.drawRect(QRectF(5, 5, 14, 14));
      });
  }
  return {};
}

QIcon ApplicationIcon() {
  return Drawn([](QPainter& p) {
    Page(p, {4, 1, 16, 22});
    p.setPen(QPen(QColor(0x1f, 0x7a, 0x1f), 2.5));
    // The pen is changed after Page, so the sheet keeps the thin ink outline; with no brush the
    // polyline stays unfilled.
    p.setBrush(Qt::NoBrush);
    // Four points joined in order draw a Z: top edge, diagonal, bottom edge.
    p.drawPolyline(QPolygonF({QPointF(8, 7), QPointF(16, 7), QPointF(8, 18), QPointF(16, 18)}));
  });
}

}  // namespace zelta
