/*
 * Draws two fixed explanation figures of a web panel, scaled to each widget's size. Both paint
 * events start with PanelFrame, which clears the widget, writes the title and returns the panel
 * rectangle. The upper picture then measures its stiffeners and numbered bands down from the top
 * flange. The lower picture measures them up from the bottom flange and adds a roller. Each
 * picture closes the open edge of its panel with a dashed break line.
 */
#include "views/web_look_pictures.h"

#include <QPainter>

#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

constexpr const char* kNumbers[] = {"①", "②", "③"};

// The frame both pictures share: a title, the web panel between its flanges
// and two horizontal stiffeners on the side looked at. Returns the panel's
// rectangle.
QRectF PanelFrame(QPainter& p, const QWidget& w, const QString& title) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(w.rect(), Qt::white);
  QFont font(IpaFontFamily("ＭＳ Ｐゴシック"));
  font.setPointSizeF(9);
  p.setFont(font);
  p.setPen(Qt::black);
  const double width = w.width();
  const double height = w.height();
  p.drawText(QRectF(4, 2, width - 8, 18), Qt::AlignLeft | Qt::AlignVCenter, title);
  // The panel spans from 10% to 60% of the width, leaving 30 px above it for the title and 32 px
  // below; a 160 × 140 widget gives the rectangle (16, 30, 80, 78).
  return QRectF(width * 0.1, 30, width * 0.5, height - 62);
}

void Flange(QPainter& p, const QRectF& panel, double y) {
  // A bar 6 px thick, centred on y, reaching 14 px past each side of the panel.
  p.fillRect(QRectF(panel.left() - 14, y - 3, panel.width() + 28, 6), Qt::black);
}

void Stiffener(QPainter& p, const QRectF& panel, double y) {
  p.setPen(QPen(Qt::blue, 2));
  p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
  // Back to a black pen, so the numbers and labels drawn after each stiffener stay black.
  p.setPen(Qt::black);
}

void Number(QPainter& p, const QRectF& panel, double y0, double y1, int k) {
  // min and abs let the band's two edges come in either order; the lower picture passes them
  // bottom first.
  p.drawText(QRectF(panel.left(), std::min(y0, y1), panel.width(), std::abs(y1 - y0)),
             Qt::AlignCenter, QString::fromUtf8(kNumbers[k]));
}

}  // namespace

void WebUpperPartPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF panel = PanelFrame(p, *this, QStringLiteral("上側（上フランジ側）"));
  p.drawLine(panel.topLeft(), panel.bottomLeft());
  p.drawLine(panel.topRight(), panel.bottomRight());
  Flange(p, panel, panel.top());
  const double h = panel.height();
  // The stiffeners sit at 20% and 45% of the panel height below the flange, so bands ①, ② and ③
  // take 20%, 25% and 55% of it.
  const double y1 = panel.top() + h * 0.2;
  const double y2 = panel.top() + h * 0.45;
  Stiffener(p, panel, y1);
  Stiffener(p, panel, y2);
  Number(p, panel, panel.top(), y1, 0);
  Number(p, panel, y1, y2, 1);
  Number(p, panel, y2, panel.bottom(), 2);
  p.drawText(QRectF(panel.right() + 18, panel.top() - 8, width() - panel.right() - 18, 16),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("上ﾌﾗﾝｼﾞ"));
  // The web goes on downwards: a break line.
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(panel.left() - 8, panel.bottom()), QPointF(panel.right() + 8, panel.bottom()));
}

void WebLowerPartPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF panel = PanelFrame(p, *this, QStringLiteral("下側（下フランジ側）"));
  p.drawLine(panel.topLeft(), panel.bottomLeft());
  p.drawLine(panel.topRight(), panel.bottomRight());
  Flange(p, panel, panel.bottom());
  const double h = panel.height();
  const double y1 = panel.bottom() - h * 0.2;
  const double y2 = panel.bottom() - h * 0.45;
  Stiffener(p, panel, y1);
  Stiffener(p, panel, y2);
  Number(p, panel, panel.bottom(), y1, 0);
  Number(p, panel, y1, y2, 1);
  Number(p, panel, y2, panel.top(), 2);
  p.drawText(QRectF(panel.right() + 18, panel.bottom() - 8, width() - panel.right() - 18, 16),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("下ﾌﾗﾝｼﾞ"));
  // The launching roller under the bottom flange, with its reaction.
  const double cx = panel.center().x();
  const double r = 8;
  p.setBrush(Qt::lightGray);
  // The circle's top lies at panel.bottom() + 3, the lower edge of the flange bar, so the roller
  // touches the flange.
  p.drawEllipse(QPointF(cx, panel.bottom() + 3 + r), r, r);
  p.setBrush(Qt::NoBrush);
  p.drawText(QRectF(cx + r + 4, panel.bottom() + 4, width() - cx - r - 4, 16),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ﾛｰﾗｰ反力"));
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(panel.left() - 8, panel.top()), QPointF(panel.right() + 8, panel.top()));
}

}  // namespace girvane::gui
