// The sunken border: two rings of one pixel, each lit from the top left.
#include "formlib/qt/SunkenBorder.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

namespace {

// One ring along the inside of ring: its top and left lines in topLeft, stopping one pixel short
// of the far corners, then its bottom and right lines in bottomRight, the full length.
void DrawRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
              const QColor& bottomRight) {
  const QPoint lit[] = {ring.bottomLeft() - QPoint(0, 1), ring.topLeft(),
                        ring.topRight() - QPoint(1, 0)};
  const QPoint shaded[] = {ring.bottomLeft(), ring.bottomRight(), ring.topRight()};
  painter.setPen(topLeft);
  painter.drawPolyline(lit, 3);
  painter.setPen(bottomRight);
  painter.drawPolyline(shaded, 3);
}

}  // namespace

void DrawSunkenBorder(QPainter& painter, const QRect& bounds, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawRing(painter, bounds, palette.color(QPalette::Dark), palette.color(QPalette::Light));
  DrawRing(painter, bounds.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
           palette.color(QPalette::Midlight));
  painter.restore();
}
