/*
 * Draws two fixed-size help pictures with QPainter and builds the modal dialog that shows the
 * second. Three local helpers do all the drawing in widget pixels: ArrowHead fills a triangle,
 * Dimension draws a line with a head at each end, and Text places a caption in a 120×20 box around
 * an anchor point. Each widget fixes its size to its sizeHint in the constructor, so the
 * hard-coded coordinates in paintEvent always land in the same place. MakeFixedDistanceExplanation
 * parents the dialog to the window that asks for it.
 */
#include "input/section_pictures.h"

#include <QDialog>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

#include "input/picture_drawing.h"

namespace girvane::gui {

namespace {

// The unit vector u from `from` to `tip` and its normal n span a triangle with its point at tip,
// its base `size` back along the line and `size` wide. For example, tip (95,16), from (185,16) and
// size 5 give u=(-1,0), n=(0,-1) and base corners (100,13.5) and (100,18.5).
void ArrowHead(QPainter& p, QPointF tip, QPointF from, double size = 5) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  // Coincident points draw nothing, so the division below never divides by zero.
  if (length <= 0) return;
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  QPolygonF head;
  head << tip << tip - u * size + n * size * 0.5 << tip - u * size - n * size * 0.5;
  p.drawPolygon(head);
}

// A dimension between two points with arrow heads at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  // save/restore limits the black fill to the two heads, so the caller's brush is back in force
  // afterwards.
  p.save();
  p.setBrush(Qt::black);
  ArrowHead(p, a, b);
  ArrowHead(p, b, a);
  p.restore();
}

// Text centred at (x, y), or starting (AlignLeft) or ending (AlignRight) there.
void Text(QPainter& p, double x, double y, const char* text, int flags = Qt::AlignCenter) {
  // The box is 120 wide: centred text starts 60 left of x, AlignLeft text starts at x, and
  // AlignRight text ends at x. The box spans y±10, so y is the text's middle.
  double left = x - 60;
  if (flags & Qt::AlignLeft) left = x;
  if (flags & Qt::AlignRight) left = x - 120;
  p.drawText(QRectF(left, y - 10, 120, 20), flags, QString::fromUtf8(text));
}

}  // namespace

PlateGirderSectionSketch::PlateGirderSectionSketch(QWidget* parent) : QWidget(parent) {
  // The size is pinned to the 300×150 hint, so the fixed coordinates below keep their place.
  setFixedSize(sizeHint());
}

void PlateGirderSectionSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1));
  // The border is inset by one pixel at the right and bottom so that the 1-pixel pen's last column
  // and row fall inside rect().
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(PictureFont(9));
  // The I-section: upper flange, web, lower flange.
  const QRectF upper(95, 28, 90, 8), web(136, 36, 8, 78), lower(85, 114, 110, 9);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(upper);
  p.drawRect(web);
  p.drawRect(lower);
  p.setBrush(Qt::NoBrush);
  // Each dimension lies outside the part it measures: Bfu spans the upper flange's 95–185, Bfl the
  // lower flange's 85–195, and Hw the web's 36–114 at x 215.
  Dimension(p, {95, 16}, {185, 16});
  Text(p, 140, 8, "Bfu");
  Dimension(p, {85, 136}, {195, 136});
  Text(p, 140, 144, "Bfl");
  Dimension(p, {215, 36}, {215, 114});
  Text(p, 235, 75, "Hw");
  // Tfu and Tfl each get a leader from the right edge of their flange at about its middle height:
  // 28+8/2=32 and 114+9/2≈119.
  Text(p, 212, 32, "Tfu", Qt::AlignLeft | Qt::AlignVCenter);
  p.drawLine(QPointF(185, 32), QPointF(210, 32));
  Text(p, 222, 119, "Tfl", Qt::AlignLeft | Qt::AlignVCenter);
  p.drawLine(QPointF(195, 119), QPointF(220, 119));
  Text(p, 70, 75, "Tw", Qt::AlignRight | Qt::AlignVCenter);
  p.drawLine(QPointF(132, 75), QPointF(112, 75));
}

FixedDistancePicture::FixedDistancePicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void FixedDistancePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(PictureFont(11));
  // The title and the four lines below it step down 20 px from y 44, so they end at y 122, above
  // the plan drawing.
  p.drawText(QRectF(20, 12, 600, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("固定間距離の自動で決定した時の算定"));
  p.setFont(PictureFont(9));
  const char* lines[] = {"①Ｌ１　　：横桁間を固定間距離とする", "②Ｌ２　　：　　　　　〃",
                         "③Ｌ３×２：横桁から端部までの距離の２倍とする",
                         "尚、横桁位置は入力－２）部材で設定した位置とする"};
  double y = 44;
  for (const char* line : lines) {
    p.drawText(QRectF(40, y, 580, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(line));
    y += 20;
  }

  // A main girder in plan with its crossbeams; the points looked at below it.
  const double girder = 220, left = 60, right = 580;
  // The crossbeam x positions, the first of them at the girder's left end. The L1, L2 and L3
  // dimensions reuse these values, so moving a beam moves its dimension too.
  const double beams[] = {60, 200, 340, 480};
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(left, girder), QPointF(right, girder));
  p.setPen(QPen(Qt::black, 1));
  Text(p, right + 20, girder - 14, "主桁");
  p.setPen(QPen(Qt::darkBlue, 2));
  for (double x : beams) p.drawLine(QPointF(x, girder - 40), QPointF(x, girder + 40));
  p.setPen(QPen(Qt::black, 1));
  Text(p, beams[1], girder - 52, "横桁");
  // Nodes of the calculation model.
  p.setBrush(Qt::white);
  // Nodes sit every 70 px from 60 to 580, that is at 60, 130 … 550, so the points ① (130) and ②
  // (410) fall on nodes.
  for (double x = left; x <= right; x += 70) p.drawEllipse(QPointF(x, girder), 4, 4);
  p.setBrush(Qt::NoBrush);
  Text(p, 100, 298, "計算モデル");
  Text(p, 100, 314, "の格点");
  p.drawLine(QPointF(120, 290), QPointF(268, girder + 5));          // to a node
  p.drawLine(QPointF(150, girder + 50), QPointF(132, girder + 6));  // to point ①
  // The points looked at and their fixed distances.
  const struct {
    double x;
    const char* number;
  } points[] = {{130, "①"}, {410, "②"}, {530, "③"}};
  p.setBrush(Qt::red);
  for (const auto& pt : points) {
    p.drawEllipse(QPointF(pt.x, girder), 5, 5);
    Text(p, pt.x, girder - 24, pt.number);
  }
  p.setBrush(Qt::NoBrush);
  Text(p, 170, girder + 56, "着目点");
  // L1 spans beams 0–1 (60–200) and L2 spans beams 2–3 (340–480). L3 runs from the last beam to
  // the girder's right end (480–580) and is drawn 30 px lower.
  Dimension(p, {beams[0], girder + 40}, {beams[1], girder + 40});
  Text(p, 130, girder + 28, "Ｌ１");
  Dimension(p, {beams[2], girder + 40}, {beams[3], girder + 40});
  Text(p, 410, girder + 28, "Ｌ２");
  Dimension(p, {beams[3], girder + 70}, {right, girder + 70});
  Text(p, 530, girder + 84, "Ｌ３");
}

QDialog* MakeFixedDistanceExplanation(QWidget* parent) {
  // A modal dialog with only a title and a close button; SetFixedSize below makes it take the
  // picture's fixed 640×360 plus the margins.
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName("frmInSectIGExp");
  dialog->setWindowTitle(QStringLiteral("鈑桁断面－固定間距離の補足説明"));
  dialog->setModal(true);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new FixedDistancePicture(dialog));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return dialog;
}

}  // namespace girvane::gui
