/*
 * Paints one page's items in order onto any painter whose units are twips. Text items use fonts
 * that are prepared lazily and cached per text-style index; shapes use pens and brushes built from
 * shape styles; pictures are drawn through DrawCanvasPicture. Squeezed runs are consumed by a
 * forward-only cursor that moves alongside the items. The whole pass sits inside a save and
 * restore, so the caller's painter state comes back as it was.
 */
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
  // PenStyle::None gives no pen, the three dash styles map to Qt's, and every other style draws
  // solid.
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
    // The hatch is a diagonal cross pattern drawn in the brush colour.
    case BrushStyle::Hatch: return QBrush(ColourOf(style.brushColour), Qt::DiagCrossPattern);
    case BrushStyle::None: break;
  }
  // BrushStyle::None, and any value not listed, gives no fill.
  return Qt::NoBrush;
}

// Holds a text style's font, ascent and colour, all computed once.
struct PreparedFont {
  QFont font;
  double ascent = 0;
  QColor colour;
};

}  // namespace

void PaintPage(QPainter& painter, const PageDocument& document, int number) {
  if (number < 1 || number > document.pageCount()) return;
  const Page& page = document.page(number);
  // Indexed by text-style index and grown on demand; an empty optional marks a style not yet
  // prepared.
  std::vector<std::optional<PreparedFont>> fonts;
  auto fontOf = [&](std::uint32_t index) -> const PreparedFont& {
    // For example, index 5 with size 2 grows the vector to 6, leaving entries 2 to 5 empty.
    if (fonts.size() <= index) fonts.resize(index + 1);
    if (!fonts[index]) {
      const TextStyle& style = document.textStyle(index);
      PreparedFont prepared;
      // The style size in points is multiplied by 20 to give a pixel size in twips, matching the
      // painter's units.
      prepared.font = MappedFont(document.fonts().at(style.font), style.size * 20.0);
      // The ascent moves the drawing point from the item's top y down to the baseline.
      prepared.ascent = QFontMetricsF(prepared.font).ascent();
      prepared.colour = ColourOf(style.colour);
      fonts[index] = prepared;
    }
    // The reference stays valid only until a later call grows the vector, so each item fetches it
    // again.
    return *fonts[index];
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The cursor only moves forward, so it relies on page.squeezed being ordered by item index.
  std::size_t squeezed = 0;  // the next narrower run, by item
  for (std::size_t index = 0; index < page.items.size(); ++index) {
    const PageItem& item = page.items[index];
    while (squeezed < page.squeezed.size() && page.squeezed[squeezed].item < index) ++squeezed;
    switch (item.kind) {
      case ItemKind::Line:
      case ItemKind::Text:
      case ItemKind::Cell: {
        std::string_view text = page.textOf(item);
        // Empty text draws nothing and prepares no font.
        if (text.empty()) break;
        const PreparedFont& font = fontOf(page.styleOf(item));
        painter.setFont(font.font);
        painter.setPen(font.colour);
        QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        // Squeezed runs apply only to unrotated text.
        if (item.angle == 0 && squeezed < page.squeezed.size() &&
            page.squeezed[squeezed].item == index) {
          // The line in pieces, each at the place the whole line gives it;
          // the narrower ones drawn so from their start.
          const QFontMetricsF metrics(font.font);
          // Measures the prefix that ends at byte end; each piece starts at the prefix's
          // unsqueezed width, so text after a narrowed run keeps the place the whole line gives
          // it.
          auto widthOf = [&](std::size_t end) {
            return metrics.horizontalAdvance(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(end)));
          };
          auto piece = [&](std::size_t begin, std::size_t end, double scale) {
            if (end <= begin) return;
            const QString part =
                QString::fromUtf8(text.data() + begin, static_cast<qsizetype>(end - begin));
            painter.save();
            painter.translate(item.x + widthOf(begin), item.y + font.ascent);
            // The scale is horizontal only; the glyph height is unchanged.
            painter.scale(scale, 1.0);
            painter.drawText(QPointF(0, 0), part);
            painter.restore();
          };
          std::size_t at = 0;
          for (; squeezed < page.squeezed.size() && page.squeezed[squeezed].item == index;
               ++squeezed) {
            const SqueezedRun& run = page.squeezed[squeezed];
            // A run that overlaps the part already drawn, or reaches past the end of the text, is
            // skipped; for example, a run beginning at 3 when at is 5.
            if (run.begin < at || run.end > text.size()) continue;
            piece(at, run.begin, 1.0);
            piece(run.begin, run.end, run.scale);
            at = run.end;
          }
          // Draws the rest of the line after the last run at normal width.
          piece(at, text.size(), 1.0);
        } else if (item.angle == 0 && text.find('\n') != std::string_view::npos) {
          // A wrapped cell: each line aligned in the item's box as the cell is.
          const std::vector<std::string_view> lines = TextLines(text);
          const QFontMetricsF metrics(font.font);
          // The lines share the item's height equally, so h 600 with 3 lines gives 200 each.
          const double lineHeight = item.h / static_cast<double>(lines.size());
          for (std::size_t n = 0; n < lines.size(); ++n) {
            const QString line =
                QString::fromUtf8(lines[n].data(), static_cast<qsizetype>(lines[n].size()));
            const double width = metrics.horizontalAdvance(line);
            const double x = item.align == TextAlign::Right    ? item.x + item.w - width
                             : item.align == TextAlign::Center ? item.x + (item.w - width) / 2
                                                               : item.x;
            painter.drawText(QPointF(x, item.y + lineHeight * static_cast<double>(n) + font.ascent),
                             line);
          }
        } else if (item.angle == 0) {
          painter.drawText(QPointF(item.x, item.y + font.ascent), qtext);
        } else {
          painter.save();
          painter.translate(item.x, item.y);
          // The angle is in tenths of a degree and the rotation is negated for Qt's downward y
          // axis, so 900 turns the text 90° counter-clockwise.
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
          // For a segment, w and h hold the end point, not a size.
          painter.drawLine(QPointF(item.x, item.y), QPointF(item.w, item.h));
        } else if (item.kind == ItemKind::Rectangle) {
          painter.drawRect(QRectF(item.x, item.y, item.w, item.h));
        } else {
          std::span<const float> xy = page.pointsOf(item);
          QPolygonF polygon;
          // The points are flat x,y pairs; an odd trailing value is ignored.
          for (std::size_t i = 0; i + 1 < xy.size(); i += 2) polygon << QPointF(xy[i], xy[i + 1]);
          painter.drawPolygon(polygon);
        }
        break;
      }
      case ItemKind::Picture: {
        // item.aux indexes the document's pictures, and at throws when it is out of range.
        const PagePicture& picture = document.pictures().at(item.aux);
        // The save and restore keep any state the picture sets from reaching the next items.
        painter.save();
        DrawCanvasPicture(painter, *picture.canvas, QRectF(item.x, item.y, item.w, item.h),
                          picture.placement);
        painter.restore();
        break;
      }
    }
  }
  // Restores the render hints, font, pen and brush as the caller had them.
  painter.restore();
}

}  // namespace girvane::gui
