/*
 * Paints the tree status pictures and the toolbar button pictures at run time with QPainter and
 * hands them out as icons. Small shape helpers draw on a 16-unit grid onto a transparent square
 * pixmap from Draw: 16 px for the tree, and 20 px for the toolbar, where some pictures are scaled
 * up to fill it. TreePictureIcon accepts numbers 1 to 20 and ToolButtonIcon accepts only the keys
 * in ToolKeys; anything else gets a null QIcon. Each icon is painted once on first request and
 * kept in a function-static cache that is never cleared.
 */
#include "shell/shell_pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace girvane::gui {

namespace {

constexpr int TreeSize = 16;
constexpr int ToolSize = 20;

const QColor Blue(0, 70, 200);
const QColor Yellow(230, 180, 0);
const QColor Red(210, 20, 20);
const QColor FolderYellow(240, 200, 80);
const QColor Ink(40, 40, 40);

// The transparent fill leaves everything outside the shapes see-through, and antialiasing applies
// to every helper. Coordinates ending in .5 put 1-px lines on pixel centres so they stay sharp.
QPixmap Draw(int size, const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return pixmap;
}

// The ring fills the box 3..13 of the 16-unit grid. Filled or open gives the two variants of the
// same shape.
void Circle(QPainter& p, bool filled) {
  p.setPen(QPen(Blue, 2));
  p.setBrush(filled ? QBrush(Blue) : Qt::NoBrush);
  p.drawEllipse(QRectF(3, 3, 10, 10));
}

// The outline is a darker yellow than the fill, so the filled triangle keeps a visible edge.
void Triangle(QPainter& p, bool filled) {
  p.setPen(QPen(Yellow.darker(115), 2));
  p.setBrush(filled ? QBrush(Yellow) : Qt::NoBrush);
  p.drawPolygon(QPolygonF({QPointF(8, 2.5), QPointF(14, 13.5), QPointF(2, 13.5)}));
}

void Cross(QPainter& p) {
  p.setPen(QPen(Red, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// A tab and the body are drawn first; the open variant adds a lighter slanted flap over the lower
// part of the body.
void Folder(QPainter& p, bool open) {
  p.setPen(QPen(FolderYellow.darker(150), 1));
  p.setBrush(FolderYellow.darker(110));
  p.drawRect(QRectF(1.5, 3.5, 6, 2));
  p.drawRect(QRectF(1.5, 4.5, 13, 9));
  if (open) {
    p.setBrush(FolderYellow.lighter(115));
    p.drawPolygon(QPolygonF(
        {QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  }
}

// The closed book is a cover with a darker spine strip at the left and returns early. The open
// book is two pages meeting near x 8, each with three slanted text lines.
void Book(QPainter& p, const QColor& color, bool open) {
  p.setPen(QPen(color.darker(160), 1));
  if (!open) {
    p.setBrush(color);
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setBrush(color.darker(130));
    p.drawRect(QRectF(3.5, 1.5, 2, 13));
    return;
  }
  p.setBrush(color.lighter(130));
  p.drawPolygon(
      QPolygonF({QPointF(0.5, 3.5), QPointF(7.5, 4.5), QPointF(7.5, 14.5), QPointF(0.5, 13.5)}));
  p.drawPolygon(
      QPolygonF({QPointF(15.5, 3.5), QPointF(8.5, 4.5), QPointF(8.5, 14.5), QPointF(15.5, 13.5)}));
  p.setPen(QPen(color.darker(160), 0.8));
  for (double y : {7.0, 9.5, 12.0}) {
    p.drawLine(QPointF(2, y - 0.5), QPointF(6.5, y));
    p.drawLine(QPointF(9.5, y), QPointF(14, y - 0.5));
  }
}

// The axes are drawn first, then either three bars or a rising line.
void Chart(QPainter& p, bool bars) {
  p.setPen(QPen(Ink, 1));
  p.drawLine(QPointF(2, 1.5), QPointF(2, 14.5));
  p.drawLine(QPointF(1.5, 14), QPointF(15, 14));
  if (bars) {
    p.setBrush(Blue);
    p.drawRect(QRectF(4, 8, 3, 6));
    p.drawRect(QRectF(8, 4, 3, 10));
    p.drawRect(QRectF(12, 10, 2.5, 4));
  } else {
    p.setPen(QPen(Red, 1.5));
    p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(6, 6), QPointF(9, 9), QPointF(14, 3)}));
  }
}

void Printer(QPainter& p, double scale) {
  p.scale(scale, scale);
  p.setPen(QPen(Ink, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 5.5), 1, 1);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setBrush(QColor(60, 200, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(11.5, 7.5, 2, 2));
}

// Numbers 1–2 give a filled or open circle, 3–4 a filled or open triangle, 5 a cross, 6–7 a closed
// or open folder, and 8–17 five book colours, each closed then open. 18 gives a bar chart, 19 a
// line chart and 20 a printer. Any other number leaves the pixmap empty.
QPixmap TreePixmap(int number) {
  return Draw(TreeSize, [number](QPainter& p) {
    switch (number) {
      case 1: Circle(p, true); break;
      case 2: Circle(p, false); break;
      case 3: Triangle(p, true); break;
      case 4: Triangle(p, false); break;
      case 5: Cross(p); break;
      case 6: Folder(p, false); break;
      case 7: Folder(p, true); break;
      case 8: Book(p, QColor(40, 160, 60), false); break;
      case 9: Book(p, QColor(40, 160, 60), true); break;
      case 10: Book(p, QColor(50, 90, 210), false); break;
      case 11: Book(p, QColor(50, 90, 210), true); break;
      case 12: Book(p, QColor(230, 110, 170), false); break;
      case 13: Book(p, QColor(230, 110, 170), true); break;
      case 14: Book(p, QColor(230, 140, 30), false); break;
      case 15: Book(p, QColor(230, 140, 30), true); break;
      case 16: Book(p, QColor(140, 80, 200), false); break;
      case 17: Book(p, QColor(140, 80, 200), true); break;
      case 18: Chart(p, true); break;
      case 19: Chart(p, false); break;
      case 20: Printer(p, 1.0); break;
      default: break;
    }
  });
}

// The folded corner is 35% of the width. For example, a width of 11 gives a fold of 3.85 units,
// cut from the top right and outlined.
void Page(QPainter& p, QRectF r) {
  p.setPen(QPen(Ink, 1));
  p.setBrush(Qt::white);
  double fold = r.width() * 0.35;
  p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()),
                           QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()}));
  p.drawPolyline(
      QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                 QPointF(r.right(), r.top() + fold)}));
}

// The font's pixel size is the rect height truncated to an int, so a height of 15 gives 15 px bold
// text centred in the rect.
void Letters(QPainter& p, const QString& text, const QColor& color, QRectF r) {
  QFont font = p.font();
  font.setPixelSize(static_cast<int>(r.height()));
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, Qt::AlignCenter, text);
}

void IBeam(QPainter& p, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawRect(QRectF(3, 3, 12, 2.5));
  p.drawRect(QRectF(8, 5, 2, 9));
  p.drawRect(QRectF(3, 14, 12, 2.5));
}

void WebPanel(QPainter& p) {
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(225, 235, 250));
  p.drawRect(QRectF(2.5, 3.5, 14, 12));
  QPainterPath wave;
  wave.moveTo(3, 14);
  wave.cubicTo(7, 4, 11, 16, 16, 5);
  p.setPen(QPen(Blue, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

// The plus sits in the lower-right corner (12..19) over the picture already drawn. It is what
// separates SECT1 and WEB1 from SECT0 and WEB0.
void Plus(QPainter& p) {
  p.setPen(QPen(Red, 2.2));
  p.drawLine(QPointF(15.5, 12), QPointF(15.5, 19));
  p.drawLine(QPointF(12, 15.5), QPointF(19, 15.5));
}

// Keys are matched exactly, except the VIEW prefix. VIEW1 draws a plain frame, VIEW2 adds a
// horizontal divider, VIEW3 a vertical one and VIEW4 both. An unmatched key draws nothing.
void ToolPicture(QPainter& p, const QString& key) {
  if (key == "NEW") {
    Page(p, QRectF(4.5, 2.5, 11, 15));
  } else if (key == "OPEN") {
    // A factor of 1.2 makes the 16-unit folder fill about 19 px of the 20 px square.
    p.scale(1.2, 1.2);
    Folder(p, true);
  } else if (key == "SAVE") {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(60, 90, 160));
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
  } else if (key == "PRINT") {
    Printer(p, 1.25);
  } else if (key == "CUT") {
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(6, 2), QPointF(13, 13));
    p.drawLine(QPointF(14, 2), QPointF(7, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 12, 5, 5));
    p.drawEllipse(QRectF(12, 12, 5, 5));
  } else if (key == "COPY") {
    Page(p, QRectF(2.5, 1.5, 9, 12));
    Page(p, QRectF(8.5, 6.5, 9, 12));
  } else if (key == "PASTE") {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(2.5, 3.5, 11, 14));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(5.5, 1.5, 5, 3));
    Page(p, QRectF(9.5, 8.5, 8, 10));
  } else if (key == "STEP") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(1, 6, 13, 4));
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF({QPointF(12, 13), QPointF(19, 15.5), QPointF(12, 18)}));
    p.drawRect(QRectF(3, 14.5, 9, 2));
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(6, 13), QPointF(2, 13)}));
  } else if (key == "FORCE") {
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(1, 6), QPointF(19, 6));
    QPainterPath moment;
    moment.moveTo(1, 6);
    moment.quadTo(10, 26, 19, 6);
    p.setPen(QPen(Red, 1.5));
    p.setBrush(QColor(250, 200, 200));
    p.drawPath(moment);
  } else if (key == "SECT0") {
    IBeam(p, Blue);
  } else if (key == "SECT1") {
    IBeam(p, Blue);
    Plus(p);
  } else if (key == "WEB0") {
    WebPanel(p);
  } else if (key == "WEB1") {
    WebPanel(p);
    Plus(p);
  } else if (key.startsWith("VIEW")) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    if (key == "VIEW2" || key == "VIEW4") p.drawLine(QPointF(2.5, 10), QPointF(17.5, 10));
    if (key == "VIEW3" || key == "VIEW4") p.drawLine(QPointF(10, 2.5), QPointF(10, 17.5));
  } else if (key == "HELP") {
    p.setPen(QPen(Blue, 1.5));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    Letters(p, QStringLiteral("?"), Blue, QRectF(1.5, 2.5, 17, 15));
  }
}

// The keys ToolButtonIcon accepts; a key missing here gets no icon even if ToolPicture would draw
// it.
const QStringList& ToolKeys() {
  static const QStringList keys = {"NEW",   "OPEN",  "SAVE",  "PRINT", "CUT",   "COPY",
                                   "PASTE", "STEP",  "FORCE", "SECT0", "SECT1", "WEB0",
                                   "WEB1",  "VIEW1", "VIEW2", "VIEW3", "VIEW4", "HELP"};
  return keys;
}

}  // namespace

QIcon TreePictureIcon(int number) {
  static QHash<int, QIcon> cache;
  // The range is checked before the cache, so invalid numbers are never stored.
  if (number < 1 || number > 20) return {};
  auto it = cache.find(number);
  if (it == cache.end()) it = cache.insert(number, QIcon(TreePixmap(number)));
  return *it;
}

QIcon ToolButtonIcon(const QString& key) {
  static QHash<QString, QIcon> cache;
  // Capturing key by reference is enough because Draw runs the lambda before it returns.
  if (!ToolKeys().contains(key)) return {};
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.insert(key, QIcon(Draw(ToolSize, [&key](QPainter& p) { ToolPicture(p, key); })));
  return *it;
}

}  // namespace girvane::gui
