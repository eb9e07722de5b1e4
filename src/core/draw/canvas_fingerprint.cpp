/*
 * Writes a canvas's whole state into one byte string: window, page and control sizes, view mode,
 * zoom, the current pen, fill, font and text settings, then each item in the canvas's drawing
 * order together with the data of the shape it refers to. Each number goes in as its raw in-memory
 * bytes, with whole numbers widened to eight bytes, so the result follows the machine's byte order
 * and float layout. Calls chain through the returned reference, and take() then moves the bytes
 * out.
 */
#include "draw/canvas_fingerprint.h"

#include <cstring>

namespace girvane {

namespace {

void AddPen(Fingerprint& print, const CanvasPen& pen) {
  // Colour channels are widened to int so that each takes the eight-byte integer path, as every
  // other whole number does.
  print.add(static_cast<int>(pen.color.r)).add(static_cast<int>(pen.color.g));
  print.add(static_cast<int>(pen.color.b)).add(pen.width).add(pen.style);
}

void AddFill(Fingerprint& print, const CanvasFill& fill) {
  print.add(static_cast<int>(fill.color.r)).add(static_cast<int>(fill.color.g));
  print.add(static_cast<int>(fill.color.b)).add(fill.style);
}

void AddPoints(Fingerprint& print, const std::vector<CanvasPoint>& points) {
  // The count comes first, so two point lists written back to back cannot be split at another
  // place and still match.
  print.add(points.size());
  for (const CanvasPoint& point : points) print.add(point.x).add(point.y);
}

}  // namespace

Fingerprint& Fingerprint::add(double value) {
  char bytes[sizeof value];
  // The double's own bits are copied, so 0.0 and -0.0 give different fingerprints, and so do NaNs
  // whose bits differ.
  std::memcpy(bytes, &value, sizeof value);
  bytes_.append(bytes, sizeof value);
  return *this;
}

Fingerprint& Fingerprint::add(long long value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  bytes_.append(bytes, sizeof value);
  return *this;
}

Fingerprint& Fingerprint::add(const std::string& text) {
  // The length goes through the size_t overload, so it takes eight bytes ahead of the text.
  add(text.size());
  bytes_ += text;
  return *this;
}

Fingerprint& Fingerprint::add(const Canvas& draw) {
  add(draw.windowLeft()).add(draw.windowWidth()).add(draw.windowTop()).add(draw.windowHeight());
  add(draw.pageWidth()).add(draw.pageHeight()).add(draw.controlWidth()).add(draw.controlHeight());
  add(draw.viewMode()).add(draw.zoom()).add(draw.finished());
  AddPen(*this, draw.pen());
  AddFill(*this, draw.fill());
  add(draw.fontName()).add(draw.fontSize()).add(static_cast<int>(draw.textColor().r));
  add(static_cast<int>(draw.textColor().g)).add(static_cast<int>(draw.textColor().b));
  add(draw.textAngle()).add(draw.textAlign()).add(draw.currentX()).add(draw.currentY());
  add(draw.items().size());
  for (const CanvasItem& item : draw.items()) {
    // The kind is written before the shape, so a line and a circle made of the same numbers still
    // differ.
    add(static_cast<int>(item.kind));
    switch (item.kind) {
      case CanvasItemKind::Line: {
        // item.index points into the list for its kind, not into items().
        const CanvasLine& line = draw.lines()[item.index];
        add(line.x1).add(line.y1).add(line.x2).add(line.y2);
        AddPen(*this, line.pen);
        break;
      }
      case CanvasItemKind::Circle: {
        const CanvasCircle& circle = draw.circles()[item.index];
        add(circle.x).add(circle.y).add(circle.radius);
        AddPen(*this, circle.pen);
        AddFill(*this, circle.fill);
        break;
      }
      case CanvasItemKind::Polygon: {
        const CanvasPolygon& polygon = draw.polygons()[item.index];
        AddPoints(*this, polygon.points);
        AddPen(*this, polygon.pen);
        AddFill(*this, polygon.fill);
        break;
      }
      case CanvasItemKind::Polyline: {
        const CanvasPolyline& polyline = draw.polylines()[item.index];
        AddPoints(*this, polyline.points);
        AddPen(*this, polyline.pen);
        break;
      }
      case CanvasItemKind::Text: {
        const CanvasText& text = draw.texts()[item.index];
        add(text.x).add(text.y).add(text.text).add(text.fontName).add(text.fontSize);
        add(static_cast<int>(text.color.r)).add(static_cast<int>(text.color.g));
        add(static_cast<int>(text.color.b)).add(text.angle).add(text.align);
        break;
      }
    }
  }
  return *this;
}

}  // namespace girvane
