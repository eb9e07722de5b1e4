/*
 * Draws two fixed explanatory figures of a girder web with QPainter: the panel widths between
 * vertical stiffeners, and the rows of horizontal stiffeners within a panel. Shared helpers draw a
 * shaded web with its two flanges, dimension lines, and the filled arrowheads at their ends. Each
 * widget fixes its size from its sizeHint when it is built and repaints the whole figure on every
 * paint event.
 */
#include "input/stiffener_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include "input/picture_drawing.h"

namespace girvane::gui {

namespace {

// dx is the head's length along x. The two back corners sit dx to the left of the tip, so a dx of
// 6 points the head right and a dx of -6 points it left.
void Arrowhead(QPainter& p, QPointF tip, double dx) {
  QPolygonF head;
  head << tip << QPointF(tip.x() - dx, tip.y() - 3) << QPointF(tip.x() - dx, tip.y() + 3);
  p.save();
  p.setBrush(Qt::black);
  p.drawPolygon(head);
  p.restore();
}

void Dimension(QPainter& p, double x1, double x2, double y, const QString& text) {
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  // -6 at x1 points the left head outward to the left, and 6 at x2 points the right head to the
  // right.
  Arrowhead(p, QPointF(x1, y), -6);
  Arrowhead(p, QPointF(x2, y), 6);
  // The caption sits just below the line, in a box as wide as the span.
  p.drawText(QRectF(x1, y + 2, x2 - x1, 14), Qt::AlignCenter, text);
}

// The web between the flanges, from x1 to x2.
void Web(QPainter& p, double x1, double x2, double top, double bottom) {
  p.save();
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(x1, top, x2 - x1, bottom - top));
  p.setBrush(QColor(170, 170, 170));
  // The flanges are 6 high and overhang the web by 10 on each side, one above top and one below
  // bottom.
  p.drawRect(QRectF(x1 - 10, top - 6, x2 - x1 + 20, 6));
  p.drawRect(QRectF(x1 - 10, bottom, x2 - x1 + 20, 6));
  p.restore();
}

}  // namespace

PanelWidthsPicture::PanelWidthsPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void PanelWidthsPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8.5));
  const double left = 40, right = 480, top = 36, bottom = 106;
  Web(p, left, right, top, bottom);
  // Four vertical stiffeners at 40, 170, 330 and 480 bound three panels. Panel i lies between
  // stiffeners[i] and stiffeners[i + 1].
  const double stiffeners[] = {left, 170, 330, right};
  p.setPen(QPen(Qt::black, 2));
  for (double x : stiffeners) p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.setPen(Qt::black);
  p.drawText(QRectF(left - 30, 8, 60, 14), Qt::AlignCenter, QStringLiteral("始点格点"));
  p.drawText(QRectF(right - 30, 8, 60, 14), Qt::AlignCenter, QStringLiteral("終点格点"));
  for (int i = 0; i < 3; ++i) {
    const double x1 = stiffeners[i];
    const double x2 = stiffeners[i + 1];
    p.drawText(QRectF(x1, top, x2 - x1, bottom - top), Qt::AlignCenter,
               QStringLiteral("パネル%1").arg(i + 1));
    // Each panel's width dimension sits 20 below the web, clear of the 6-high lower flange.
    Dimension(p, x1, x2, bottom + 20, QStringLiteral("間隔%1").arg(i + 1));
  }
  p.drawText(QRectF(left, bottom + 42, right - left, 14), Qt::AlignLeft,
             QStringLiteral("パネル数＝3（垂直補剛材で区切られた腹板の数、部材毎に1～9）"));
}

HorizontalStiffenerPicture::HorizontalStiffenerPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void HorizontalStiffenerPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setFont(PictureFont(8.5));
  const double left = 60, right = 300, top = 24, bottom = 144;
  Web(p, left, right, top, bottom);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(left, top), QPointF(left, bottom));
  p.drawLine(QPointF(right, top), QPointF(right, bottom));
  const double height = bottom - top;
  // Two rows in the upper part, one in the lower part.
  const double rows[] = {top + 0.14 * height, top + 0.36 * height, bottom - 0.2 * height};
  for (double y : rows) p.drawLine(QPointF(left, y), QPointF(right, y));
  p.setPen(Qt::black);
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  // A dashed centre line at 84, extending 20 beyond the web on each side.
  p.drawLine(QPointF(left - 20, (top + bottom) / 2), QPointF(right + 20, (top + bottom) / 2));
  p.setPen(Qt::black);
  // The captions start at 324, 24 to the right of the web, and are centred vertically on the rows
  // they describe.
  p.drawText(QRectF(right + 24, top + 0.1 * height, 200, 32), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("上側段数＝2\n（水平補剛材の段数、0～2）"));
  p.drawText(QRectF(right + 24, bottom - 0.3 * height, 200, 32), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("下側段数＝1\n（水平補剛材の段数、0～2）"));
  p.drawText(QRectF(left, bottom + 8, right - left, 14), Qt::AlignCenter,
             QStringLiteral("小パネル（パネル毎に入力）"));
}

}  // namespace girvane::gui
