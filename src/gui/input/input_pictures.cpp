/*
 * Paints two fixed-size explanatory pictures with QPainter. The first shows how nodes and the
 * members between them are numbered along a girder, with distributed loads on a member and
 * concentrated loads at a node. The second, for plate girders, shows how the "not at a crossbeam"
 * tick boxes lead to the unbraced lengths between crossbeams. Both widgets hold no state, fix
 * their size to their sizeHint and redraw everything from hard-coded pixel coordinates. The
 * file-local helpers draw a downward arrow, a dimension line with end ticks and centred text, and
 * a tick box.
 */
#include "input/input_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

QFont PictureFont(double points, bool bold = false) {
  QFont font(IpaFontFamily("ＭＳ ゴシック"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// An arrow pointing down whose tip is at (x, tip).
void DownArrow(QPainter& p, double x, double top, double tip, double head = 5) {
  // The shaft stops at the head's base so only the triangle reaches the tip. The triangle is
  // filled with whatever brush the caller has set.
  p.drawLine(QPointF(x, top), QPointF(x, tip - head));
  QPolygonF arrow;
  arrow << QPointF(x, tip) << QPointF(x - head * 0.7, tip - head)
        << QPointF(x + head * 0.7, tip - head);
  p.drawPolygon(arrow);
}

void DimensionLine(QPainter& p, double x1, double x2, double y, const QString& text) {
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  p.drawLine(QPointF(x1, y - 5), QPointF(x1, y + 5));
  p.drawLine(QPointF(x2, y - 5), QPointF(x2, y + 5));
  // The text sits in a 16-px band just above the line, centred between its ends.
  p.drawText(QRectF(x1, y - 18, x2 - x1, 16), Qt::AlignCenter, text);
}

// The box is filled white and the painter's brush stays white afterwards. The tick uses a 2-px pen
// inside save/restore, so the caller's pen is kept.
void TickBox(QPainter& p, double x, double y, bool ticked) {
  QRectF box(x - 6, y - 6, 12, 12);
  p.setBrush(Qt::white);
  p.drawRect(box);
  if (ticked) {
    QPainterPath tick;
    tick.moveTo(x - 4, y);
    tick.lineTo(x - 1, y + 3);
    tick.lineTo(x + 4, y - 4);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(tick);
    p.restore();
  }
}

}  // namespace

MemberNumberingPicture::MemberNumberingPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void MemberNumberingPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));

  const double beam = 92;
  const double nodes[] = {40, 140, 240, 340};
  p.setFont(PictureFont(9));
  // The girder, going on beyond the last node drawn.
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(nodes[0], beam), QPointF(nodes[3], beam));
  p.setPen(QPen(Qt::black, 3, Qt::DotLine));
  p.drawLine(QPointF(nodes[3], beam), QPointF(396, beam));
  p.setPen(QPen(Qt::black, 1));

  // Distributed load on a member, concentrated load at a node.
  p.setBrush(Qt::black);
  // Arrows are drawn every 14 px from x = 48 while x < 136, giving seven arrows at 48 to 132. The
  // next line draws the bar across their tops.
  for (double x = nodes[0] + 8; x < nodes[1] - 4; x += 14) DownArrow(p, x, 52, beam - 3, 4);
  p.drawLine(QPointF(nodes[0] + 8, 52),
             QPointF(nodes[1] - 6 - std::fmod(nodes[1] - nodes[0] - 12, 14), 52));
  // The concentrated load at node 3 uses a thicker pen and a 7-px head so it stands out from the
  // distributed arrows.
  p.setPen(QPen(Qt::black, 2));
  DownArrow(p, nodes[2], 22, beam - 4, 7);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawText(QRectF(nodes[0], 30, 160, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("分布荷重（格点間）"));
  p.drawText(QRectF(nodes[2] + 8, 16, 160, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("集中荷重（格点）"));

  // Member numbers in squares between the nodes, node numbers in circles.
  for (int i = 0; i < 3; ++i) {
    // Member squares and node circles share the band 12 to 30 px below the girder. Squares sit at
    // the member midpoints 90, 190 and 290, and circles at the nodes 40 to 340, so at 100-px
    // spacing they alternate without overlapping.
    const double mid = (nodes[i] + nodes[i + 1]) / 2;
    QRectF square(mid - 9, beam + 12, 18, 18);
    p.setBrush(Qt::white);
    p.drawRect(square);
    p.drawText(square, Qt::AlignCenter, QString::number(i + 1));
  }
  for (int i = 0; i < 4; ++i) {
    p.setBrush(Qt::black);
    // A filled dot marks the node on the girder itself, apart from its numbered circle below.
    p.drawEllipse(QPointF(nodes[i], beam), 4, 4);
    p.setBrush(Qt::white);
    QRectF circle(nodes[i] - 9, beam + 12, 18, 18);
    p.drawEllipse(circle);
    p.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
  }
  p.drawText(QRectF(400, beam - 8, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("…"));

  // Legend.
  const double lx = 400;
  p.setBrush(Qt::white);
  p.drawRect(QRectF(lx, 112, 12, 12));
  p.drawText(QRectF(lx + 18, 110, 150, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("格点間番号（部材）"));
  p.drawEllipse(QRectF(lx, 130, 12, 12));
  p.drawText(QRectF(lx + 18, 128, 150, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("格点番号"));
  p.drawText(QRectF(20, 126, 340, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("格点数 ＝ 格点間数 ＋ １"));
}

CrossbeamExplanationPicture::CrossbeamExplanationPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void CrossbeamExplanationPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1));

  // Only the title is bold, and the 9-pt font is set again for the text lines.
  p.setFont(PictureFont(10, true));
  p.drawText(QRectF(20, 10, 600, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("「横桁位置でない」について（鈑桁）"));
  p.setFont(PictureFont(9));
  const char* lines[] = {
      "鈑桁の照査では、圧縮フランジの横倒れ座屈の検討に固定間距離が必要です。",
      "固定間距離を自動で計算するため、横桁のない格点の「横桁位置でない」にチェックを付けます。",
      "固定間距離は隣り合う横桁の間隔とし、桁端では最後の横桁から桁端までの距離の２倍とします。",
  };
  for (int i = 0; i < 3; ++i)
    p.drawText(QRectF(20, 36 + 18 * i, 610, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(lines[i]));

  // The girder in elevation with its nodes; crossbeams at nodes 2, 4 and 6.
  const double top = 140, bottom = 200;
  const double xs[] = {140, 220, 300, 380, 460, 540, 620};
  // Crossbeams are at nodes 2, 4 and 6, and each tick box is ticked exactly where there is no
  // crossbeam, as the caption lines describe.
  const bool crossbeam[] = {false, true, false, true, false, true, false};
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(xs[0], top, xs[6] - xs[0], bottom - top));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(xs[0], top), QPointF(xs[6], top));
  p.drawLine(QPointF(xs[0], bottom), QPointF(xs[6], bottom));
  p.setPen(QPen(Qt::black, 1));
  for (int i = 0; i < 7; ++i) {
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(xs[i], top - 12), QPointF(xs[i], bottom + 8));
    p.setPen(QPen(Qt::black, 1));
    if (crossbeam[i]) {
      p.setBrush(QColor(80, 80, 80));
      p.drawRect(QRectF(xs[i] - 5, top + 2, 10, bottom - top - 4));
    }
    p.setBrush(Qt::white);
    QRectF circle(xs[i] - 9, top - 34, 18, 18);
    p.drawEllipse(circle);
    p.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
    // The tick boxes sit 24 px below the girder's bottom, on the row labelled "横桁位置でない".
    TickBox(p, xs[i], bottom + 24, !crossbeam[i]);
  }
  p.drawText(QRectF(10, top + 20, 110, 18), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("横桁（■）"));
  p.drawText(QRectF(10, top - 34, 110, 18), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("格点"));
  p.drawText(QRectF(10, bottom + 15, 110, 18), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("横桁位置でない"));

  // Unbraced lengths.
  const double dim = bottom + 70;
  // The dimensions run between crossbeams. a and b reach from the girder ends to the outer
  // crossbeams (80 px each), and L2 and L3 span between crossbeams (160 px each). The caption
  // below doubles a and b for the end lengths L1 and L4.
  DimensionLine(p, xs[0], xs[1], dim, QStringLiteral("a"));
  DimensionLine(p, xs[1], xs[3], dim, QStringLiteral("L2"));
  DimensionLine(p, xs[3], xs[5], dim, QStringLiteral("L3"));
  DimensionLine(p, xs[5], xs[6], dim, QStringLiteral("b"));
  p.drawText(QRectF(20, dim + 16, 600, 18), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("固定間距離：桁端側 L1 ＝ ２×a、中間 L2、L3、桁端側 L4 ＝ ２×b"));
}

}  // namespace girvane::gui
