/*
 * Paints three fixed-size explanatory sketches for the box-girder input window with QPainter: a
 * box cross-section labelled with the grid's column names, an example of longitudinal-rib runs
 * along a row of nodes, and an example of transverse-rib registrations. Each widget fixes its size
 * to its own sizeHint in the constructor and repaints everything from hard-coded pixel coordinates
 * in paintEvent. The only state any of them holds is the section sketch's equal-webs flag. The
 * file-local helpers give every sketch the same white bordered background, a text box placed by
 * alignment flags without measuring, and a line with a filled head at both ends.
 */
#include "input/box_girder_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

// The family comes from IpaFontFamily given the requested family name, and the size may be
// fractional.
QFont PictureFont(double points) {
  QFont font(IpaFontFamily("ＭＳ ゴシック"));
  font.setPointSizeF(points);
  return font;
}

// The border is drawn on rect().adjusted(0, 0, -1, -1) so its right and bottom edges fall inside
// the widget instead of being clipped. Antialiasing and a black 1-px pen stay set for the caller's
// drawing.
void Frame(QPainter& p, const QWidget& w) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(w.rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(w.rect().adjusted(0, 0, -1, -1));
}

// Text centred at (x, y), or starting (AlignLeft) or ending (AlignRight) there.
void Label(QPainter& p, double x, double y, const QString& text, int flags = Qt::AlignCenter) {
  // A fixed 560-wide, 18-high box avoids measuring the text. AlignLeft starts the box at x,
  // AlignRight ends it at x, and otherwise it is centred: x = 110 gives left = 110 - 280 = -170.
  // The box spans y - 9 to y + 9, so y is the text's middle when the flags centre vertically.
  const double width = 560;
  double left = x - width / 2;
  if (flags & Qt::AlignLeft) left = x;
  if (flags & Qt::AlignRight) left = x - width;
  p.drawText(QRectF(left, y - 9, width, 18), flags, text);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  // A zero-length arrow cannot be normalised, so only its line is drawn.
  if (length <= 0) return;
  // u is the unit direction and n its normal. Each head is a triangle reaching 5 px back along the
  // shaft and 2.5 px to either side. For (80,24) to (140,24), the head at `to` is (140,24),
  // (135,26.5), (135,21.5).
  const QPointF u = d / length, n(-u.y(), u.x());
  for (QPointF tip : {to, from}) {
    const QPointF back = tip == to ? -u : u;
    QPolygonF head;
    head << tip << tip + back * 5 + n * 2.5 << tip + back * 5 - n * 2.5;
    // save/restore keeps the black fill from leaking into the caller's brush, which the sketches
    // set to NoBrush before drawing arrows.
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
  }
}

}  // namespace

BoxSectionSketch::BoxSectionSketch(bool equalWebs, QWidget* parent)
    : QWidget(parent), equalWebs_(equalWebs) {
  // A fixed size stops layouts from stretching the widget, because every coordinate below is an
  // absolute pixel.
  setFixedSize(sizeHint());
}

void BoxSectionSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Frame(p, *this);
  p.setFont(PictureFont(8));
  const double top = 46, bottom = 140, webL = 140, webR = 280;
  // With unequal webs the right web is drawn 14 px shorter, so the Hwr dimension arrow ends higher
  // than Hwl's.
  const double rightBottom = equalWebs_ ? bottom : bottom - 14;
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(80, top - 6, 260, 6));                  // upper flange
  p.drawRect(QRectF(webL - 3, top, 6, bottom - top));       // left web
  p.drawRect(QRectF(webR - 3, top, 6, rightBottom - top));  // right web
  // The lower flange runs from x = 110 to webR + 30 = 310, inside the upper flange's 80 to 340.
  p.drawRect(QRectF(110, bottom, webR - 110 + 30, 7));      // lower flange
  // Longitudinal ribs.
  for (double x : {175.0, 210.0, 245.0}) {
    p.drawRect(QRectF(x - 1.5, top, 3, 14));
    p.drawRect(QRectF(x - 1.5, bottom - 12, 3, 12));
  }
  p.setBrush(Qt::NoBrush);
  // With equal webs, the right-hand names carry a note that they take the left-hand values.
  const bool eq = equalWebs_;
  Arrow(p, {80, 24}, {webL, 24});
  Label(p, 110, 14, "Bful");
  Arrow(p, {webL, 24}, {webR, 24});
  Label(p, 210, 14, "Bfu");
  Arrow(p, {webR, 24}, {340, 24});
  Label(p, 312, 14, eq ? "Bfur(=BfuL)" : "Bfur");
  Label(p, 345, top - 3, "Tfu", Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, 210, top + 24, "Efu  Hru*Tru");
  Arrow(p, {110, 168}, {webL, 168});
  Label(p, 118, 180, "Bfll");
  Arrow(p, {webL, 168}, {webR, 168});
  Label(p, 210, 180, "Bfl");
  Arrow(p, {webR, 168}, {310, 168});
  Label(p, 300, 180, eq ? "Bflr(=Bfll)" : "Bflr");
  Label(p, 315, bottom + 4, "Tfl", Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, 210, bottom - 22, "Efl  Hrl*Trl");
  Arrow(p, {40, top}, {40, bottom});
  Label(p, 44, 94, "Hwl", Qt::AlignLeft | Qt::AlignVCenter);
  Arrow(p, {380, top}, {380, rightBottom});
  Label(p, 384, 94, eq ? "Hwr" : "Hwr", Qt::AlignLeft | Qt::AlignVCenter);
  // The equality note for Hwr goes on its own line, 16 px below the name.
  if (eq) Label(p, 384, 110, "(=Hwl)", Qt::AlignLeft | Qt::AlignVCenter);
  // AlignRight ends the label 8 px left of the left web's centre line.
  Label(p, webL - 8, 94, "Tw", Qt::AlignRight | Qt::AlignVCenter);
}

RibRunExampleSketch::RibRunExampleSketch(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void RibRunExampleSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Frame(p, *this);
  p.setFont(PictureFont(9));
  // The UTF-8 caption lines are converted one at a time and stacked 18 px apart, starting at y =
  // 18.
  const char* lines[] = {"例）下図配置の場合", "No1：格点３、ﾊﾟﾈﾙ３、リブ数３",
                         "No2：格点４、ﾊﾟﾈﾙ１、リブ数７",
                         "No3：格点５、ﾊﾟﾈﾙ０、リブ数３（＝格点４、ﾊﾟﾈﾙ３）"};
  double y = 18;
  for (const char* line : lines) {
    Label(p, 12, y, QString::fromUtf8(line), Qt::AlignLeft | Qt::AlignVCenter);
    y += 18;
  }
  // Nodes 1 to 5, members of three panels each.
  const double girder = 150, x0 = 30, member = 120;
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(x0, girder), QPointF(x0 + 4 * member, girder));
  p.setPen(QPen(Qt::black, 1));
  // The five node ticks are 120 px apart and numbered 1 to 5. Two shorter ticks at the thirds of
  // each member mark its three panels, and n < 4 skips these after the last node.
  for (int n = 0; n <= 4; ++n) {
    const double x = x0 + n * member;
    p.drawLine(QPointF(x, girder - 14), QPointF(x, girder + 14));
    Label(p, x, girder + 24, QString::number(n + 1));
    if (n < 4)
      for (int k = 1; k < 3; ++k)
        p.drawLine(QPointF(x + k * member / 3, girder - 8),
                   QPointF(x + k * member / 3, girder + 8));
  }
  // The three runs: to node 3 + 3 panels, node 4 + 1 panel, node 5.
  const double ends[] = {x0 + 3 * member, x0 + 3 * member + member / 3, x0 + 4 * member};
  const int ribs[] = {3, 7, 3};
  double start = x0;
  for (int k = 0; k < 3; ++k) {
    Arrow(p, {start, girder - 40}, {ends[k], girder - 40});
    Label(p, (start + ends[k]) / 2, girder - 52,
          QStringLiteral("No%1（%2本）").arg(k + 1).arg(ribs[k]));
    // Each run's arrow starts where the previous one stopped, so the three arrows join end to end.
    start = ends[k];
  }
  Label(p, x0 + 2 * member, girder + 42, QStringLiteral("格点番号"));
}

TransverseRibSketch::TransverseRibSketch(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void TransverseRibSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Frame(p, *this);
  p.setFont(PictureFont(9));
  // The rib's cross-section.
  Label(p, 70, 16, QStringLiteral("横リブ断面"));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(66, 34, 6, 60));
  p.drawRect(QRectF(44, 94, 50, 6));
  p.setBrush(Qt::NoBrush);
  Label(p, 100, 60, "Hw, Tw", Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, 100, 100, "Bf, Tf", Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, 12, 124, QStringLiteral("（フランジ部（Bf、Tf）が"), Qt::AlignLeft | Qt::AlignVCenter);
  Label(p, 12, 142, QStringLiteral("ない場合は入力値0）"), Qt::AlignLeft | Qt::AlignVCenter);
  const char* lines[] = {"No1：部材４、割数２（部材３も対象となる）",
                         "No2：部材５、割数２、間隔500", "No3：部材６、割数２"};
  double y = 24;
  for (const char* line : lines) {
    Label(p, 240, y, QString::fromUtf8(line), Qt::AlignLeft | Qt::AlignVCenter);
    y += 18;
  }
  // Members 3 to 6, each divided in two.
  const double girder = 130, x0 = 240, member = 90;
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(x0, girder), QPointF(x0 + 4 * member, girder));
  p.setPen(QPen(Qt::black, 1));
  for (int m = 0; m < 4; ++m) {
    const double x = x0 + m * member;
    p.drawLine(QPointF(x, girder - 12), QPointF(x, girder + 12));
    Label(p, x + member / 2, girder + 22, QStringLiteral("部材%1").arg(m + 3));
    // Member 5 (m == 2) has its split drawn at 35 % of the member, not at the middle, in line with
    // the caption that gives it a spacing.
    const double split = m == 2 ? member * 0.35 : member / 2;
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(QPointF(x + split, girder - 8), QPointF(x + split, girder));
    p.setPen(QPen(Qt::black, 1));
  }
  // The loop draws only the left tick of each member, so the closing tick after member 6 is added
  // here.
  p.drawLine(QPointF(x0 + 4 * member, girder - 12), QPointF(x0 + 4 * member, girder + 12));
}

}  // namespace girvane::gui
