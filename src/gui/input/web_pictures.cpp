/*
 * Paints the web-check pictures as fixed drawings in widget pixels, using shared helpers for the
 * white ground, two-ended dimension lines and stiffened panel states. Three pictures fix their own
 * size from sizeHint. The sequence and stiffener-position pictures take the size that
 * ExplanationDialog gives them in twips, and lay themselves out from width() and height(). The
 * sequence chart is driven by a static table of panel states, each drawn by PanelState and
 * captioned by StateText. RunExplanation shows a dialog modally and deletes it together with its
 * picture.
 */
#include "input/web_pictures.h"

#include <QDialog>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <vector>

#include "input/picture_drawing.h"
#include "platform/twips.h"

namespace girvane::gui {

namespace {

// Narrower heads than the other pictures draw.
constexpr double kHeadSpread = 0.45;

// A vertical dimension from y1 to y2 at x with arrows at both ends, its text
// to the left or the right.
void VerticalDimension(QPainter& p, double x, double y1, double y2, const QString& text,
                       bool textLeft) {
  p.drawLine(QPointF(x, y1), QPointF(x, y2));
  FilledArrowhead(p, QPointF(x, y1), QPointF(x, y2), 4, kHeadSpread);
  FilledArrowhead(p, QPointF(x, y2), QPointF(x, y1), 4, kHeadSpread);
  // The text box sits beside the line, centred on the midpoint, either ending 4 px to its left or
  // starting 3 px to its right. For y1 = 18 and y2 = 112 the box is 16 px high from y = 57.
  const QRectF box = textLeft ? QRectF(x - 44, (y1 + y2) / 2 - 8, 40, 16)
                              : QRectF(x + 3, (y1 + y2) / 2 - 8, 44, 16);
  p.drawText(box, (textLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

// Antialiasing is turned on, the whole widget is filled white, and a black pen is left as the
// default for everything drawn after.
void WhiteBackground(QPainter& p, const QWidget& w) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(w.rect(), Qt::white);
  p.setPen(Qt::black);
}

// One stiffening state of a panel: a rectangle with `h` horizontal and `v`
// vertical stiffeners; h < 0: horizontal stiffeners as entered (dashed).
void PanelState(QPainter& p, const QRectF& r, int h, int v) {
  // The outline is drawn with the caller's pen before save(), so it stays black while the
  // stiffeners get their own colours.
  p.drawRect(r);
  QPen stiffener(Qt::blue, 1.6);
  p.save();
  if (h < 0) {
    stiffener.setStyle(Qt::DashLine);
    p.setPen(stiffener);
    // The dashed state shows a single line at 20% of the height above the bottom, whatever number
    // was entered.
    p.drawLine(QPointF(r.left(), r.bottom() - r.height() * 0.2),
               QPointF(r.right(), r.bottom() - r.height() * 0.2));
  } else {
    p.setPen(stiffener);
    // Rows are indexed by h − 1: h = 1 draws one line at 0.2 of the height above the bottom, and h
    // = 2 draws lines at 0.14 and 0.36. With h = 0 the loop never runs, so no row is read.
    const double ratios[2][2] = {{0.2, 0}, {0.14, 0.36}};
    for (int i = 0; i < h; ++i) {
      const double y = r.bottom() - r.height() * ratios[h - 1][i];
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
  }
  p.setPen(QPen(Qt::red, 1.6));
  for (int i = 1; i <= v; ++i) {
    // Vertical stiffeners split the width evenly: v = 3 puts them at ¼, ½ and ¾ of it. Each runs
    // from 45% of the height down to the bottom edge.
    const double x = r.left() + r.width() * i / (v + 1);
    p.drawLine(QPointF(x, r.top() + r.height() * 0.45), QPointF(x, r.bottom()));
  }
  p.restore();
}

// Examples: {-1, 2} gives "2V", {2, 0} gives "2H", {1, 2} gives "1H2V", and {0, 0} gives "0H".
QString StateText(int h, int v) {
  if (h < 0) return QStringLiteral("%1V").arg(v);
  if (v == 0) return QStringLiteral("%1H").arg(h);
  return QStringLiteral("%1H%2V").arg(h).arg(v);
}

// One row of the chart: its number, the states from left to right as {h, v}, and a note drawn
// after the last state; an empty note draws nothing.
struct Sequence {
  const char* number;
  std::vector<std::array<int, 2>> states;  // {h, v}
  const char* note;
};

const std::vector<Sequence>& Sequences() {
  // The table is built once, on the first call, and shared by every later paint.
  static const std::vector<Sequence> sequences = {
      {"［１］", {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}}, "水平補剛材は入力通り"},
      {"［２］", {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［３］", {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［４］", {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［５］", {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［６］", {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［７］", {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, ""},
      {"［８］", {{0, 0}, {1, 0}, {2, 0}}, "垂直補剛材は入力通り"},
  };
  return sequences;
}

QDialog* ExplanationDialog(QWidget* parent, const char* id, const char* caption, QWidget* picture,
                           long widthTwips, long heightTwips) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName(QString::fromUtf8(id));
  dialog->setWindowTitle(QString::fromUtf8(caption));
  dialog->setModal(true);
  // Reparenting makes the dialog own the picture, so deleting the dialog deletes the picture too.
  picture->setParent(dialog);
  picture->setObjectName("Picture1");
  picture->setFixedSize(TwipsToPixelsX(widthTwips, dialog), TwipsToPixelsY(heightTwips, dialog));
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  // With SetFixedSize and zero margins, the dialog takes exactly the picture's fixed size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return dialog;
}

}  // namespace

BearingWidthPicture::BearingWidthPicture(QWidget* parent) : QWidget(parent) {
  // The size is fixed to the sizeHint, so the drawing coordinates below always fall inside the
  // widget.
  setFixedSize(sizeHint());
}

void BearingWidthPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WhiteBackground(p, *this);
  p.setFont(PictureFont(8.5));
  // The girder's lower flange and web, seen from the side.
  p.drawLine(QPointF(10, 20), QPointF(140, 20));
  p.fillRect(QRectF(10, 48, 130, 6), Qt::lightGray);
  p.drawRect(QRectF(10, 48, 130, 6));
  p.drawLine(QPointF(10, 20), QPointF(10, 48));
  p.drawLine(QPointF(140, 20), QPointF(140, 48));
  p.drawText(QRectF(10, 24, 130, 20), Qt::AlignCenter, QStringLiteral("ウェブ"));
  // The roller and the length it bears on.
  p.save();
  p.setBrush(QColor(230, 230, 230));
  p.drawEllipse(QPointF(75, 66), 12, 12);
  p.restore();
  p.drawLine(QPointF(55, 78), QPointF(95, 78));
  // The marked width, 58 to 92, is 34 px, a little wider than the roller's 24-px diameter around x
  // = 75.
  const double left = 58;
  const double right = 92;
  p.save();
  p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  p.drawLine(QPointF(left, 54), QPointF(left, 92));
  p.drawLine(QPointF(right, 54), QPointF(right, 92));
  p.restore();
  p.drawLine(QPointF(left, 88), QPointF(right, 88));
  FilledArrowhead(p, QPointF(left, 88), QPointF(right, 88), 4, kHeadSpread);
  FilledArrowhead(p, QPointF(right, 88), QPointF(left, 88), 4, kHeadSpread);
  p.drawText(QRectF(20, 90, 110, 16), Qt::AlignCenter, QStringLiteral("支圧幅"));
}

StiffenerHeightPicture::StiffenerHeightPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void StiffenerHeightPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WhiteBackground(p, *this);
  p.setFont(PictureFont(8.5));
  // A cross-section: flanges above and below, the web between.
  const double x = 60;
  const double top = 12;
  const double bottom = 118;
  p.fillRect(QRectF(x - 30, top, 60, 6), Qt::lightGray);
  p.drawRect(QRectF(x - 30, top, 60, 6));
  p.fillRect(QRectF(x - 30, bottom - 6, 60, 6), Qt::lightGray);
  p.drawRect(QRectF(x - 30, bottom - 6, 60, 6));
  p.drawRect(QRectF(x - 2, top + 6, 4, bottom - top - 12));
  // The stiffener sits 20% down the web's clear height: 94 px between the flanges gives y = 18 +
  // 18.8 = 36.8.
  const double stiffenerY = top + 6 + (bottom - top - 12) * 0.2;
  p.fillRect(QRectF(x + 2, stiffenerY - 1.5, 18, 3), Qt::blue);
  VerticalDimension(p, x - 38, top + 6, bottom - 6, QStringLiteral("ｂ"), true);
  VerticalDimension(p, x + 28, top + 6, stiffenerY, QStringLiteral("ｈ＊ｂ"), false);
  p.drawText(QRectF(112, 44, 166, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("ｂはフランジ板厚逃げ方向に"));
  p.drawText(QRectF(112, 60, 166, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("よって決定します。"));
}

SequenceExplanationPicture::SequenceExplanationPicture(QWidget* parent) : QWidget(parent) {}

void SequenceExplanationPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WhiteBackground(p, *this);
  // No sizeHint here: the chart is laid out from the size the dialog fixes.
  const double w = width();
  const double h = height();
  p.setFont(PictureFont(10));
  p.drawText(QRectF(12, 6, w - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("補強手順を下図に示します。"));
  p.setFont(PictureFont(8));
  const double rowTop = 34;
  // Eight rows, one for each sequence, share the height left under the 34-px title and a 6-px
  // margin.
  const double rowHeight = (h - rowTop - 6) / 8;
  const double numberWidth = 44;
  // Nine steps, the length of the longest sequences. At w = 700, for example, step ≈ 71.1 and each
  // panel is ≈ 41.3 px wide.
  const double step = (w - numberWidth - 16) / 9;
  const double panelWidth = step * 0.58;
  const double panelHeight = rowHeight * 0.5;
  double y = rowTop;
  for (const Sequence& s : Sequences()) {
    p.drawText(QRectF(8, y, numberWidth, panelHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(s.number));
    double x = numberWidth + 8;
    for (std::size_t i = 0; i < s.states.size(); ++i) {
      const QRectF panel(x, y + 2, panelWidth, panelHeight);
      PanelState(p, panel, s.states[i][0], s.states[i][1]);
      p.drawText(QRectF(x - 6, panel.bottom() + 1, panelWidth + 12, 14), Qt::AlignCenter,
                 StateText(s.states[i][0], s.states[i][1]));
      if (i + 1 < s.states.size()) {
        const double ay = panel.center().y();
        // Arrows run from 4 px right of a panel to 4 px short of the next panel's left edge; the
        // last state gets none.
        p.drawLine(QPointF(panel.right() + 4, ay), QPointF(x + step - 4, ay));
        FilledArrowhead(p, QPointF(x + step - 4, ay), QPointF(panel.right() + 4, ay), 5,
                        kHeadSpread);
      }
      // After the last state, x lies one step past it, which is where the note begins.
      x += step;
    }
    if (*s.note != '\0')
      p.drawText(QRectF(x + 4, y + 2, w - x - 8, panelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8(s.note));
    y += rowHeight;
  }
}

StiffenerPositionPicture::StiffenerPositionPicture(QWidget* parent) : QWidget(parent) {}

void StiffenerPositionPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WhiteBackground(p, *this);
  p.setFont(PictureFont(7.5));
  struct Case {
    const char* title;
    bool upperInward;
    bool lowerInward;
  };
  const Case cases[] = {{"①両側：外逃げ", false, false},
                        {"②上側：外逃げ、下側：内逃げ", false, true},
                        {"③上側：内逃げ、下側：外逃げ", true, false},
                        {"④両側：内逃げ", true, true}};
  // Four cases in a 2 × 2 grid: i % 2 picks the column and i / 2 the row, so ③ is bottom-left.
  const double cellW = width() / 2.0;
  const double cellH = height() / 2.0;
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    const double left = (i % 2) * cellW;
    const double top = (i / 2) * cellH;
    p.drawText(QRectF(left + 6, top + 4, cellW - 12, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(c.title));
    // The web's ends; a flange escaping inward lies inside them, one
    // escaping outward outside.
    const double x = left + cellW * 0.36;
    const double webTop = top + 32;
    const double webBottom = top + cellH - 20;
    const double t = 7;
    const QRectF upper =
        c.upperInward ? QRectF(x - 32, webTop, 64, t) : QRectF(x - 32, webTop - t, 64, t);
    const QRectF lower =
        c.lowerInward ? QRectF(x - 32, webBottom - t, 64, t) : QRectF(x - 32, webBottom, 64, t);
    for (const QRectF& f : {upper, lower}) {
      p.fillRect(f, Qt::lightGray);
      p.drawRect(f);
    }
    p.drawRect(QRectF(x - 2, upper.bottom(), 4, lower.top() - upper.bottom()));
    // b runs over the web's ends, taking an inward flange's thickness in.
    const double bTop = webTop;
    const double bBottom = webBottom;
    // Here the stiffener is 22% of b below the top, with b taken as webTop to webBottom in all
    // four cases.
    const double stiffenerY = bTop + (bBottom - bTop) * 0.22;
    p.fillRect(QRectF(x + 2, stiffenerY - 1.5, 20, 3), Qt::blue);
    VerticalDimension(p, x - 40, bTop, bBottom, QStringLiteral("ｂ"), true);
    VerticalDimension(p, x + 30, bTop, stiffenerY, QStringLiteral("ｈ＊ｂ"), false);
    p.save();
    p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    // Dotted extension lines mark b's ends. The upper one reaches across to the h × b dimension;
    // the lower one stops at the flange's left edge.
    p.drawLine(QPointF(x - 44, bTop), QPointF(x + 34, bTop));
    p.drawLine(QPointF(x - 44, bBottom), QPointF(x - 32, bBottom));
    p.restore();
    // Labels start 70 px right of the web and may run to the cell's right edge.
    const double textX = x + 70;
    const double textW = left + cellW - textX - 2;
    p.drawText(QRectF(textX, upper.top() - 4, textW, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("上フランジ"));
    p.drawText(QRectF(textX, stiffenerY - 7, textW, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("水平補剛材"));
    p.drawText(QRectF(textX, (upper.bottom() + lower.top()) / 2 + 6, textW, 14),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ウェブ"));
    p.drawText(QRectF(textX, lower.top() - 4, textW, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("下フランジ"));
  }
}

StressNotePicture::StressNotePicture(bool lower, QWidget* parent) : QWidget(parent), lower_(lower) {
  // lower_ is set before this line, so sizeHint already gives 400 px for the lower notes and 260
  // px otherwise.
  setFixedSize(sizeHint());
}

void StressNotePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WhiteBackground(p, *this);
  p.setFont(PictureFont(8.5));
  const std::vector<const char*> upperNotes = {"１）応力度", "　　ここでは不均等は考慮せず入力",
                                               "　　（不均等は基本条件で入力）"};
  const std::vector<const char*> lowerNotes = {"１）応力度、反力",
                                               "　　ここでは不均等は考慮せず入力",
                                               "　　（不均等は基本条件で入力）",
                                               "２）腹板材質と降伏応力度",
                                               "　①降伏応力度が入力している場合",
                                               "　　は入力値を使用する",
                                               "　②降伏応力度の入力が０の場合は",
                                               "　　材質から降伏応力度を自動設定"};
  double y = 8;
  // Each note line takes 17 px: three lines for the upper side, eight for the lower.
  for (const char* line : lower_ ? lowerNotes : upperNotes) {
    p.drawText(QRectF(8, y, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(line));
    y += 17;
  }
  // The web between its flanges, the edge stresses as arrows.
  y += 10;
  p.drawText(QRectF(8, y, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("垂直応力度の入力"));
  const double top = y + 40;
  const double bottom = top + 100;
  const double x = 60;
  p.fillRect(QRectF(x - 30, top - 6, 60, 6), Qt::lightGray);
  p.drawRect(QRectF(x - 30, top - 6, 60, 6));
  p.fillRect(QRectF(x - 30, bottom, 60, 6), Qt::lightGray);
  p.drawRect(QRectF(x - 30, bottom, 60, 6));
  p.drawRect(QRectF(x - 2, top, 4, bottom - top));
  p.drawText(QRectF(x - 40, top - 24, 90, 16), Qt::AlignCenter, QStringLiteral("上フランジ"));
  p.drawText(QRectF(x - 40, bottom + 8, 90, 16), Qt::AlignCenter, QStringLiteral("下フランジ"));
  // Compression at the top, tension at the bottom.
  p.save();
  p.setPen(QPen(Qt::red, 1.4));
  // The red outline runs 40 px out to the right at the top edge, diagonally back to the bottom,
  // then 32 px to the left: compression drawn on one side, tension on the other.
  p.drawLine(QPointF(x + 4, top), QPointF(x + 44, top));
  p.drawLine(QPointF(x + 44, top), QPointF(x + 4, bottom));
  p.drawLine(QPointF(x + 4, bottom), QPointF(x - 28, bottom));
  p.restore();
  p.drawText(QRectF(x + 48, top - 8, 120, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("腹板上端"));
  p.drawText(QRectF(x + 10, bottom - 20, 120, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("腹板下端"));
  p.drawText(QRectF(8, bottom + 28, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("圧縮(＋)、引張(ー)"));
}

QDialog* MakeSequenceExplanation(QWidget* parent) {
  // Sizes are given in twips and turned into pixels by ExplanationDialog.
  return ExplanationDialog(parent, "frmInWebCondExp", "自動補強手順の説明",
                           new SequenceExplanationPicture, 10875, 8415);
}

QDialog* MakeStiffenerPositionExplanation(QWidget* parent) {
  return ExplanationDialog(parent, "frmInWebCondExp2", "水平補剛材の位置",
                           new StiffenerPositionPicture, 6690, 5250);
}

void RunExplanation(QDialog* dialog) {
  // exec() blocks until the dialog closes; the delete that follows also removes the picture it
  // owns.
  dialog->exec();
  delete dialog;
}

}  // namespace girvane::gui
