/*
 * Draws the five explanatory figures of the step-control window with QPainter at fixed
 * coordinates. Small helpers draw dimension lines, girders with a thinner nose, piers, carriages
 * and ground lines. One function per StepPictureKind composes these helpers into a figure.
 * StepPicture fixes its size from sizeHint according to its kind, and on each paint it clears to
 * white, sets the shared picture font and a black pen, and calls the figure for its kind.
 */
#include "input/step_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "input/picture_drawing.h"

namespace girvane::gui {

namespace {

// A dimension from x1 to x2 at height y, the text above it.
void Span(QPainter& p, double x1, double x2, double y, const QString& text) {
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  // Puts one arrowhead at each end of the line.
  FilledArrowhead(p, QPointF(x1, y), QPointF(x2, y));
  FilledArrowhead(p, QPointF(x2, y), QPointF(x1, y));
  // The text box is 40 wider than the span on each side. A short span such as 200 to 222 therefore
  // still gets a box 102 wide, centred over it.
  p.drawText(QRectF(std::min(x1, x2) - 40, y - 16, std::abs(x2 - x1) + 80, 14), Qt::AlignCenter,
             text);
}

// A girder from x1 to x2 at height y, its nose (the thin part) ahead at the
// right when nose > 0.
void Girder(QPainter& p, double x1, double x2, double y, double nose) {
  // save and restore keep the grey brush from reaching later drawing.
  p.save();
  p.setBrush(QColor(225, 225, 225));
  // The body stops where the nose begins. For x1 70, x2 200 and nose 40, the 12-high body spans 70
  // to 160 and the 6-high nose spans 160 to 200.
  p.drawRect(QRectF(x1, y - 6, x2 - x1 - nose, 12));
  if (nose > 0) p.drawRect(QRectF(x2 - nose, y - 3, nose, 6));
  p.restore();
}

void Pier(QPainter& p, double x, double top, const QString& name) {
  QPolygonF triangle;
  // The triangle has its apex at top and is 11 high and 14 wide. It sits on a column 10 wide and
  // 22 high, and the name is written below at top + 34.
  triangle << QPointF(x, top) << QPointF(x - 7, top + 11) << QPointF(x + 7, top + 11);
  p.save();
  p.setBrush(Qt::white);
  p.drawPolygon(triangle);
  p.drawRect(QRectF(x - 5, top + 11, 10, 22));
  p.restore();
  p.drawText(QRectF(x - 20, top + 34, 40, 14), Qt::AlignCenter, name);
}

void Carriage(QPainter& p, double x, double top) {
  p.save();
  p.setBrush(Qt::white);
  // A small box with two wheels below it, filled white so it hides lines behind it.
  p.drawRect(QRectF(x - 8, top, 16, 7));
  p.drawEllipse(QPointF(x - 4, top + 10), 3, 3);
  p.drawEllipse(QPointF(x + 4, top + 10), 3, 3);
  p.restore();
}

void Ground(QPainter& p, double x1, double x2, double y) {
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Launching(QPainter& p) {
  const double y = 40;
  Ground(p, 10, 320, y + 40);
  p.drawLine(QPointF(70, 20), QPointF(70, y + 40));
  p.drawText(QRectF(40, 4, 60, 14), Qt::AlignCenter, QStringLiteral("起点"));
  Girder(p, 70, 200, y, 40);
  Pier(p, 230, y + 7, QStringLiteral("A1"));
  Pier(p, 300, y + 7, QStringLiteral("P1"));
  Span(p, 70, 200, y - 14, QStringLiteral("①開始位置"));
  Span(p, 200, 310, y + 78, QStringLiteral("②全送出し量"));
  // Ticks every 22 from 200 while below 310, that is at 200, 222, 244, 266 and 288, which matches
  // the 22-wide step interval dimension drawn below.
  for (double x = 200; x < 310; x += 22) p.drawLine(QPointF(x, y + 74), QPointF(x, y + 82));
  Span(p, 200, 222, y + 98, QStringLiteral("③ステップ間隔"));
}

void PierSteps(QPainter& p) {
  const double pier = 190;
  // The three girder tips stand 40 before the pier at 190, on it, and 40 after it, each row 20
  // lower. The two 40-wide distance spans at the bottom match these offsets.
  const double tips[] = {150, 190, 230};
  const char* names[] = {"手前", "直上", "直後"};
  for (int i = 0; i < 3; ++i) {
    const double y = 12 + i * 20;
    Girder(p, tips[i] - 140, tips[i], y, 40);
    p.drawText(QRectF(tips[i] + 4, y - 8, 40, 14), Qt::AlignLeft, QString::fromUtf8(names[i]));
  }
  Pier(p, pier, 82, QStringLiteral("橋脚"));
  p.save();
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  // A dashed line through the pier's axis, linking the three tips to it.
  p.drawLine(QPointF(pier, 4), QPointF(pier, 82));
  p.restore();
  Span(p, 150, 190, 78, QStringLiteral("距離"));
  Span(p, 190, 230, 78, QStringLiteral("距離"));
}

void BlockRuleA(QPainter& p) {
  const double y = 50;
  Ground(p, 10, 330, y + 34);
  p.drawLine(QPointF(150, 14), QPointF(150, y + 34));
  p.drawText(QRectF(120, 0, 60, 14), Qt::AlignCenter, QStringLiteral("起点"));
  Girder(p, 90, 320, y, 50);
  p.save();
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  // A dashed outline of the next block, 50 wide, drawn just behind the girder's tail at 90.
  p.drawRect(QRectF(40, y - 6, 50, 12));
  p.restore();
  p.drawText(QRectF(20, y + 8, 100, 14), Qt::AlignCenter, QStringLiteral("次ブロック"));
  Span(p, 90, 150, y - 14, QStringLiteral("距離"));
  Pier(p, 250, y + 7, QStringLiteral("A1"));
}

void BlockRuleB(QPainter& p) {
  const double y = 50;
  Ground(p, 10, 330, y + 34);
  Girder(p, 40, 280, y, 50);
  Pier(p, 120, y + 7, QStringLiteral("A1"));
  Pier(p, 220, y + 7, QStringLiteral("P1"));
  // The distance runs from P1 at 220 to the girder tip at 280.
  Span(p, 220, 280, y - 14, QStringLiteral("距離"));
  p.drawText(QRectF(170, y + 50, 110, 14), Qt::AlignCenter, QStringLiteral("最前固定支点"));
}

void CarriageRemoval(QPainter& p) {
  const double y = 50;
  Ground(p, 10, 330, y + 34);
  Girder(p, 30, 310, y, 60);
  Carriage(p, 100, y + 6);
  p.drawText(QRectF(70, y + 22, 60, 14), Qt::AlignCenter, QStringLiteral("移動支点"));
  Pier(p, 170, y + 7, QStringLiteral("A1"));
  // The distance runs from the carriage at 100 to A1 at 170.
  Span(p, 100, 170, y - 14, QStringLiteral("距離"));
}

}  // namespace

StepPicture::StepPicture(StepPictureKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setFixedSize(sizeHint());
}

QSize StepPicture::sizeHint() const {
  // Launching is 400 by 160, PierSteps 340 by 150, and every other kind 340 by 100. The
  // constructor fixes the widget at this size.
  switch (kind_) {
    case StepPictureKind::Launching: return {400, 160};
    case StepPictureKind::PierSteps: return {340, 150};
    default: return {340, 100};
  }
}

void StepPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8.5));
  p.setPen(Qt::black);
  // Every kind has a case, so each picture draws exactly one figure.
  switch (kind_) {
    case StepPictureKind::Launching: Launching(p); break;
    case StepPictureKind::PierSteps: PierSteps(p); break;
    case StepPictureKind::BlockRuleA: BlockRuleA(p); break;
    case StepPictureKind::BlockRuleB: BlockRuleB(p); break;
    case StepPictureKind::CarriageRemoval: CarriageRemoval(p); break;
  }
}

}  // namespace girvane::gui
