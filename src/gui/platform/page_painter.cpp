#include "platform/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <optional>
#include <vector>

#include "draw/page_document.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

QColor ColourOf(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

QPen PenOf(const ShapeStyle& style) {
  if (style.penStyle == PenStyle::None) return QPen(Qt::NoPen);
  QPen pen(ColourOf(style.penColour));
  pen.setWidthF(style.penWidth);  // 0: the thinnest line of the device
  switch (style.penStyle) {
    case PenStyle::Dash: pen.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: pen.setStyle(Qt::DotLine); break;
    case PenStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
  }
  return pen;
}

QBrush BrushOf(const ShapeStyle& style) {
  switch (style.brushStyle) {
    case BrushStyle::Solid: return QBrush(ColourOf(style.brushColour));
    case BrushStyle::Hatch: return QBrush(ColourOf(style.brushColour), Qt::DiagCrossPattern);
    case BrushStyle::None: break;
  }
  return Qt::NoBrush;
}

struct PreparedFont {
  QFont font;
  double ascent = 0;
  QColor colour;
};

}  // namespace

void PaintPage(QPainter& painter, const PageDocument& document, int number) {
  if (number < 1 || number > document.pageCount()) return;
  const Page& page = document.page(number);
  std::vector<std::optional<PreparedFont>> fonts;
  auto fontOf = [&](std::uint32_t index) -> const PreparedFont& {
    if (fonts.size() <= index) fonts.resize(index + 1);
    if (!fonts[index]) {
      const TextStyle& style = document.textStyle(index);
      PreparedFont prepared;
      prepared.font = MappedFont(document.fonts().at(style.font), style.size * 20.0);
      prepared.ascent = QFontMetricsF(prepared.font).ascent();
      prepared.colour = ColourOf(style.colour);
      fonts[index] = prepared;
    }
    return *fonts[index];
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PageItem& item : page.items) {
    switch (item.kind) {
      case ItemKind::Line:
      case ItemKind::Text:
      case ItemKind::Cell: {
        std::string_view text = page.textOf(item);
        if (text.empty()) break;
        const PreparedFont& font = fontOf(page.styleOf(item));
        painter.setFont(font.font);
        painter.setPen(font.colour);
        QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (item.angle == 0) {
          painter.drawText(QPointF(item.x, item.y + font.ascent), qtext);
        } else {
          painter.save();
          painter.translate(item.x, item.y);
          painter.rotate(-item.angle / 10.0);  // counter-clockwise on the page
          painter.drawText(QPointF(0, font.ascent), qtext);
          painter.restore();
        }
        break;
      }
      case ItemKind::Segment:
      case ItemKind::Rectangle:
      case ItemKind::Polygon: {
        const ShapeStyle& style = document.shapeStyle(page.styleOf(item));
        painter.setPen(PenOf(style));
        painter.setBrush(BrushOf(style));
        if (item.kind == ItemKind::Segment) {
          painter.drawLine(QPointF(item.x, item.y), QPointF(item.w, item.h));
        } else if (item.kind == ItemKind::Rectangle) {
          painter.drawRect(QRectF(item.x, item.y, item.w, item.h));
        } else {
          std::span<const float> xy = page.pointsOf(item);
          QPolygonF polygon;
          for (std::size_t i = 0; i + 1 < xy.size(); i += 2) polygon << QPointF(xy[i], xy[i + 1]);
          painter.drawPolygon(polygon);
        }
        break;
      }
      case ItemKind::Picture: {
        const PagePicture& picture = document.pictures().at(item.aux);
        painter.save();
        DrawCanvasPicture(painter, *picture.canvas, QRectF(item.x, item.y, item.w, item.h),
                          picture.placement);
        painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace girvane::gui
