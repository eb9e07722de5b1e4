/*
 * Draws three explanatory sketches for the launching set-up: the nose raised from the starting
 * node, the supports with their spans (optionally with heights), and the stage behind the starting
 * point with its slopes. Each widget fixes its size to its sizeHint and paints in absolute pixel
 * coordinates on a white ground, so its drawing only fits at that size. The two
 * direction-dependent sketches pass every horizontal position through an x lambda that mirrors it,
 * so one set of numbers serves both launching directions.
 */
#include "input/launch_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "input/picture_drawing.h"

namespace girvane::gui {

namespace {

// A dimension between x1 and x2 at height y, with arrows at both ends.
void Dimension(QPainter& p, double x1, double x2, double y, const QString& text) {
  // The ends are ordered so the text box is never negative in width. For example, x1 = 150 and x2
  // = 60 give a box from 40 that is 130 wide, sitting just above the line.
  const double left = std::min(x1, x2);
  const double right = std::max(x1, x2);
  p.drawLine(QPointF(left, y), QPointF(right, y));
  FilledArrowhead(p, QPointF(left, y), QPointF(right, y));
  FilledArrowhead(p, QPointF(right, y), QPointF(left, y));
  p.drawText(QRectF(left - 20, y - 17, right - left + 40, 15), Qt::AlignCenter, text);
}

// A vertical dimension from y1 up to y2 at x, the text beside it.
void Rise(QPainter& p, double x, double y1, double y2, const QString& text) {
  // Only one head is drawn, at y2; the first argument of FilledArrowhead is the tip, as the
  // launching arrow below shows.
  p.drawLine(QPointF(x, y1), QPointF(x, y2));
  FilledArrowhead(p, QPointF(x, y2), QPointF(x, y1));
  p.drawText(QRectF(x + 3, (y1 + y2) / 2 - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The apex is at top and the base 12 below it, 14 wide. The white brush hides lines behind the
// triangle, and save/restore keeps that brush from filling later shapes.
void Support(QPainter& p, double x, double top) {
  QPolygonF triangle;
  triangle << QPointF(x, top) << QPointF(x - 7, top + 12) << QPointF(x + 7, top + 12);
  p.save();
  p.setBrush(Qt::white);
  p.drawPolygon(triangle);
  p.restore();
}

// Callers set the pen back to black after each dashed line.
QPen DashPen() {
  QPen pen(Qt::darkGray);
  pen.setStyle(Qt::DashLine);
  return pen;
}

}  // namespace

// A fixed size keeps layouts from stretching the widget away from the pixel coordinates paintEvent
// uses.
NoseElevationPicture::NoseElevationPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void NoseElevationPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8.5));
  p.setPen(Qt::black);
  // Main girder at the right, level.
  const double level = 95;
  p.save();
  p.setBrush(QColor(225, 225, 225));
  p.drawRect(QRectF(250, level - 12, 100, 24));
  p.restore();
  p.drawText(QRectF(250, level - 12, 100, 24), Qt::AlignCenter, QStringLiteral("主桁"));
  // Connection structure, then the nose, raised from the starting node.
  const QPointF node(200, level);
  const QPointF tip(30, level - 45);
  p.drawLine(QPointF(250, level - 8), QPointF(200, level - 8));
  p.drawLine(QPointF(250, level + 8), QPointF(200, level + 8));
  p.drawText(QRectF(200, level + 10, 50, 14), Qt::AlignCenter, QStringLiteral("連結構"));
  const QPointF up(0, -6);
  p.drawLine(node + up, tip + up);
  p.drawLine(node - up, tip - up);
  p.drawLine(tip + up, tip - up);
  p.drawText(QRectF(60, level - 50, 110, 14), Qt::AlignCenter, QStringLiteral("手延機"));
  // The level the nose would have, the height at its tip and the gradient.
  p.setPen(DashPen());
  p.drawLine(node, QPointF(tip.x(), level));
  p.setPen(Qt::black);
  // The rise ends at tip.y() + 6, the lower edge of the band at the tip, not its centre line.
  Rise(p, tip.x(), level, tip.y() + 6, QStringLiteral("高さ"));
  p.drawText(QRectF(95, level - 30, 90, 14), Qt::AlignCenter, QStringLiteral("勾配"));
  // The starting node.
  p.save();
  p.setBrush(Qt::black);
  p.drawEllipse(node, 3.5, 3.5);
  p.restore();
  // The leader runs from 8 below the node to the label placed 30 below the level.
  p.drawLine(node + QPointF(0, 8), node + QPointF(-10, 32));
  p.drawText(QRectF(110, level + 30, 120, 14), Qt::AlignLeft, QStringLiteral("起点（格点番号）"));
}

SupportSketch::SupportSketch(bool rightToLeft, bool heights, QWidget* parent)
    : QWidget(parent), rightToLeft_(rightToLeft), heights_(heights) {
  setFixedSize(sizeHint());
}

void SupportSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8.5));
  p.setPen(Qt::black);
  // For example, were the widget 600 wide, the datum at 60 would stand at 540 when mirrored.
  const double w = width();
  // Positions measured from the datum side: mirrored when launching from
  // right to left, so the datum stands at the right.
  auto x = [&](double from) { return rightToLeft_ ? w - from : from; };

  // The ground is lowered when heights are shown, so the raised supports, the H rises and the
  // girder 60 above still fit above it.
  const double ground = heights_ ? 120 : 60;
  const double datum = 60;
  const double supports[] = {150, 270, 390, 510};
  const double rises[] = {22, 40, 30, 48};  // support tops above Z = 0, heights only
  const QString spans[] = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("Ln")};

  // The datum and its sides.
  p.drawLine(QPointF(x(datum), ground - 40), QPointF(x(datum), ground + 40));
  p.drawText(QRectF(x(datum) - 30, ground - 56, 60, 14), Qt::AlignCenter, QStringLiteral("X=0"));
  // The (－) label lies 28 on the side away from the supports and (＋) 28 towards them; both are
  // mirrored with everything else.
  p.drawText(QRectF(x(datum - 28) - 25, ground - 40, 50, 14), Qt::AlignCenter,
             QStringLiteral("(－)"));
  p.drawText(QRectF(x(datum + 28) - 25, ground - 40, 50, 14), Qt::AlignCenter,
             QStringLiteral("(＋)"));
  if (heights_) {
    p.setPen(DashPen());
    p.drawLine(QPointF(x(10), ground), QPointF(x(w - 10), ground));
    p.setPen(Qt::black);
    // Mirrored, x(10) is the right end, so the label box starts 40 to its left to stay inside the
    // widget.
    p.drawText(QRectF(x(10) - (rightToLeft_ ? 40 : 0), ground - 16, 40, 14), Qt::AlignCenter,
               QStringLiteral("Z=0"));
  } else {
    // Without heights a solid line marks the support bases, which lie 12 below their apexes.
    p.drawLine(QPointF(x(datum), ground + 12), QPointF(x(w - 20), ground + 12));
  }

  for (int i = 0; i < 4; ++i) {
    const double top = heights_ ? ground - rises[i] : ground;
    Support(p, x(supports[i]), top);
    const QString name = i < 3 ? QString::number(i + 1) : QStringLiteral("n+1");
    p.drawText(QRectF(x(supports[i]) - 20, top + 13, 40, 14), Qt::AlignCenter, name);
    // The +12 is added after mirroring, so each rise always stands 12 pixels to the right of its
    // support on screen.
    if (heights_ && i < 2)
      Rise(p, x(supports[i]) + 12, ground, top, QStringLiteral("H%1").arg(i + 1));
  }
  // The girder over the supports.
  const double girder = heights_ ? ground - 60 : ground - 3;
  // The girder runs from 30 before the first support to 20 past the last.
  p.drawLine(QPointF(x(supports[0] - 30), girder), QPointF(x(supports[3] + 20), girder));

  // The first support's position and the spans.
  const double dims = heights_ ? ground + 58 : ground + 48;
  Dimension(p, x(datum), x(supports[0]), dims, QStringLiteral("１番目の支点の位置"));
  // Four supports give three spans; the last one is labelled Ln.
  for (int i = 0; i < 3; ++i) Dimension(p, x(supports[i]), x(supports[i + 1]), dims, spans[i]);
  if (heights_)
    p.drawText(QRectF(x(w - 10) - (rightToLeft_ ? 0 : 80), 8, 80, 14), Qt::AlignCenter,
               QStringLiteral("H：上向き＋"));
}

StageSketch::StageSketch(bool rightToLeft, QWidget* parent)
    : QWidget(parent), rightToLeft_(rightToLeft) {
  setFixedSize(sizeHint());
}

void StageSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8));
  p.setPen(Qt::black);
  const double w = width();
  // Measured from the starting point backwards: the stage lies behind it,
  // at the left when launching from left to right.
  auto x = [&](double back) { return rightToLeft_ ? 60 + back : w - 60 - back; };

  const double level = 55;
  const QPointF start(x(0), level);
  const QPointF a(x(90), level + 12);   // L1, S1 falling backwards: rising forwards
  const QPointF b(x(170), level + 4);   // L2
  const QPointF c(x(240), level + 20);  // Ln
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(start, a);
  p.drawLine(a, b);
  p.setPen(DashPen());
  // The dashed piece and the gap up to x(200) stand for segments not drawn between L2 and Ln.
  p.drawLine(b, QPointF(x(190), level + 8));
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(x(200), level + 11), c);
  p.setPen(Qt::black);
  // The Z = 0 line extends 40 past the start and 10 past the last point.
  p.drawLine(QPointF(x(-40), level), QPointF(x(250), level));  // Z = 0
  p.save();
  p.setBrush(Qt::black);
  p.drawEllipse(start, 3, 3);
  p.restore();
  p.drawText(QRectF(start.x() - 35, level - 34, 70, 14), Qt::AlignCenter,
             QStringLiteral("起点X=0"));
  p.drawText(QRectF(start.x() - 35, level - 20, 70, 14), Qt::AlignCenter, QStringLiteral("Z=0"));

  // Both texts go under the lower end of the segment (the larger y), 4 and 18 pixels below it,
  // centred on its midpoint.
  auto label = [&](QPointF from, QPointF to, const QString& length, const QString& slope) {
    const double mid = (from.x() + to.x()) / 2;
    p.drawText(QRectF(mid - 25, std::max(from.y(), to.y()) + 4, 50, 14), Qt::AlignCenter, length);
    p.drawText(QRectF(mid - 25, std::max(from.y(), to.y()) + 18, 50, 14), Qt::AlignCenter, slope);
  };
  label(start, a, QStringLiteral("L1"), QStringLiteral("S1"));
  label(a, b, QStringLiteral("L2"), QStringLiteral("S2"));
  label(QPointF(x(200), level + 11), c, QStringLiteral("Ln"), QStringLiteral("Sn"));

  // The launching direction.
  const double arrowY = 16;
  const QPointF from(x(120), arrowY);
  const QPointF to(x(40), arrowY);
  p.drawLine(from, to);
  // The arrow points from x(120) to x(40), towards the start, which is the launching direction in
  // either orientation. The caption box starts at the arrow's left end and spans its 80 pixels.
  FilledArrowhead(p, to, from, 7);
  p.drawText(QRectF(std::min(from.x(), to.x()), arrowY - 15, 80, 13), Qt::AlignCenter,
             QStringLiteral("送出し方向"));

  p.setFont(PictureFont(7.5));
  p.drawText(QRectF(4, height() - 20, w - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("勾配S：送出し方向に対し、上り勾配を＋、下り勾配を－とする"));
}

}  // namespace girvane::gui
