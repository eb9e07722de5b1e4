#include "views/turn_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace girvane::gui {

namespace {

// A support: a triangle whose tip touches the girder's underside at (x, y).
void Support(QPainter& p, double x, double y, double size) {
  QPolygonF triangle;
  triangle << QPointF(x, y) << QPointF(x - size / 2, y + size) << QPointF(x + size / 2, y + size);
  p.drawPolygon(triangle);
}

}  // namespace

TurnSketch::TurnSketch(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void TurnSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width(), h = height();
  // Drawn in a frame of 300 x 146 units, stretched to the widget.
  p.scale(w / 300.0, h / 146.0);
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  p.setPen(QPen(Qt::black, 1));

  // Girder over the rear support and support ②, its nose bent upwards ahead.
  const double top = 22, bottom = 30;
  p.setBrush(QColor(220, 220, 220));
  QPainterPath girder;
  girder.moveTo(10, top);
  girder.lineTo(170, top);
  girder.quadTo(215, top - 2, 240, top - 12);
  girder.lineTo(242, top - 6);
  girder.quadTo(215, bottom + 2, 170, bottom);
  girder.lineTo(10, bottom);
  girder.closeSubpath();
  p.drawPath(girder);
  p.setBrush(Qt::white);
  Support(p, 40, bottom, 10);
  Support(p, 150, bottom, 10);
  // The tip support ahead: the nose tip does not reach it.
  Support(p, 262, bottom + 4, 10);
  p.drawText(QRectF(126, bottom + 11, 40, 11), Qt::AlignCenter, QStringLiteral("支点"));
  p.drawText(QRectF(140, bottom + 21, 20, 11), Qt::AlignCenter, QStringLiteral("②"));
  p.drawText(QRectF(252, bottom + 15, 20, 11), Qt::AlignCenter, QStringLiteral("①"));
  // Arrow from the note to the gap between the nose tip and support ①.
  const QPointF from(205, 62), to(252, 28);
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  QPolygonF head;
  head << to << to - d * 6 + n * 3 << to - d * 6 - n * 3;
  p.setBrush(Qt::black);
  p.drawPolygon(head);

  const char* lines[] = {
      "上記の様に先端支点が受けていない場合", "・先端支点の反力を考慮しない→支点①を基準",
      "・　　　　〃　　　考慮する　→支点②を基準", "として計算する。", "考慮する方が安全側である。"};
  double y = 66;
  for (const char* line : lines) {
    p.drawText(QRectF(8, y, 290, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(line));
    y += 15;
  }
}

}  // namespace girvane::gui
