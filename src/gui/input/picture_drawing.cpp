/*
 * Shared drawing helpers for the input windows' pictures: the picture font, and a filled arrowhead
 * built from a unit vector and its normal.
 */
#include "input/picture_drawing.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt_text_metrics.h"

namespace girvane::gui {

QFont PictureFont(double points) {
  QFont font(IpaFontFamily("ＭＳ ゴシック"));
  font.setPointSizeF(points);
  return font;
}

// For example, tip (10,0), from (0,0), size 5, spread 0.5 gives u = (1,0), n = (0,1) and the
// corners (10,0), (5,2.5) and (5,−2.5).
void FilledArrowhead(QPainter& p, QPointF tip, QPointF from, double size, double spread) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0) return;
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  QPolygonF head;
  head << tip << tip - u * size + n * size * spread << tip - u * size - n * size * spread;
  // save and restore put the caller's brush back after the head is filled in the pen colour.
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}

}  // namespace girvane::gui
