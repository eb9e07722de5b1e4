#pragma once
// A figure window shows what its figure routine draws: the window's canvas
// against the same routine run on a canvas of its own, item by item, and the
// picture the window hands out against the picture of that drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstddef>
#include <string>

#include "draw/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui::testing {

// A canvas for the figure routine, the size of the control that shows the
// window's drawing, so that pen widths taken from it agree.
inline Canvas CanvasLike(const Canvas& shown, const TextMetrics& metrics) {
  Canvas canvas(metrics);
  canvas.setControlSize(shown.controlWidth(), shown.controlHeight());
  return canvas;
}

inline void ExpectSamePen(const CanvasPen& a, const CanvasPen& b, const std::string& what) {
  EXPECT_EQ(a.color, b.color) << what;
  EXPECT_DOUBLE_EQ(a.width, b.width) << what;
  EXPECT_EQ(a.style, b.style) << what;
}

inline void ExpectSamePoints(const std::vector<CanvasPoint>& a, const std::vector<CanvasPoint>& b,
                             const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_DOUBLE_EQ(a[i].x, b[i].x) << what << " point " << i;
    EXPECT_DOUBLE_EQ(a[i].y, b[i].y) << what << " point " << i;
  }
}

// Same page, same items in the same order, every one at the same place in
// the same pen, fill, font and colour.
inline void ExpectSameDrawing(const Canvas& shown, const Canvas& drawn) {
  EXPECT_DOUBLE_EQ(shown.windowLeft(), drawn.windowLeft());
  EXPECT_DOUBLE_EQ(shown.windowWidth(), drawn.windowWidth());
  EXPECT_DOUBLE_EQ(shown.windowTop(), drawn.windowTop());
  EXPECT_DOUBLE_EQ(shown.windowHeight(), drawn.windowHeight());
  EXPECT_DOUBLE_EQ(shown.pageWidth(), drawn.pageWidth());
  EXPECT_DOUBLE_EQ(shown.pageHeight(), drawn.pageHeight());
  ASSERT_FALSE(drawn.items().empty());
  ASSERT_EQ(shown.items().size(), drawn.items().size());
  for (std::size_t i = 0; i < drawn.items().size(); ++i) {
    const CanvasItem& a = shown.items()[i];
    const CanvasItem& b = drawn.items()[i];
    const std::string what = "item " + std::to_string(i);
    ASSERT_EQ(a.kind, b.kind) << what;
    switch (b.kind) {
      case CanvasItemKind::Line: {
        const CanvasLine& x = shown.lines()[a.index];
        const CanvasLine& y = drawn.lines()[b.index];
        EXPECT_DOUBLE_EQ(x.x1, y.x1) << what;
        EXPECT_DOUBLE_EQ(x.y1, y.y1) << what;
        EXPECT_DOUBLE_EQ(x.x2, y.x2) << what;
        EXPECT_DOUBLE_EQ(x.y2, y.y2) << what;
        ExpectSamePen(x.pen, y.pen, what);
        break;
      }
      case CanvasItemKind::Polyline: {
        const CanvasPolyline& x = shown.polylines()[a.index];
        const CanvasPolyline& y = drawn.polylines()[b.index];
        ExpectSamePoints(x.points, y.points, what);
        ExpectSamePen(x.pen, y.pen, what);
        break;
      }
      case CanvasItemKind::Circle: {
        const CanvasCircle& x = shown.circles()[a.index];
        const CanvasCircle& y = drawn.circles()[b.index];
        EXPECT_DOUBLE_EQ(x.x, y.x) << what;
        EXPECT_DOUBLE_EQ(x.y, y.y) << what;
        EXPECT_DOUBLE_EQ(x.radius, y.radius) << what;
        ExpectSamePen(x.pen, y.pen, what);
        EXPECT_EQ(x.fill, y.fill) << what;
        break;
      }
      case CanvasItemKind::Polygon: {
        const CanvasPolygon& x = shown.polygons()[a.index];
        const CanvasPolygon& y = drawn.polygons()[b.index];
        ExpectSamePoints(x.points, y.points, what);
        ExpectSamePen(x.pen, y.pen, what);
        EXPECT_EQ(x.fill, y.fill) << what;
        break;
      }
      case CanvasItemKind::Text: {
        const CanvasText& x = shown.texts()[a.index];
        const CanvasText& y = drawn.texts()[b.index];
        const std::string text = what + " \"" + y.text + "\"";
        EXPECT_EQ(x.text, y.text) << what;
        EXPECT_DOUBLE_EQ(x.x, y.x) << text;
        EXPECT_DOUBLE_EQ(x.y, y.y) << text;
        EXPECT_EQ(x.fontName, y.fontName) << text;
        EXPECT_DOUBLE_EQ(x.fontSize, y.fontSize) << text;
        EXPECT_EQ(x.color, y.color) << text;
        EXPECT_EQ(x.angle, y.angle) << text;
        EXPECT_EQ(x.align, y.align) << text;
        break;
      }
    }
  }
}

// The picture of a drawing as the window copies it, at 200 dpi.
inline QImage PictureOf(const Canvas& canvas) {
  return RenderCanvasToImage(canvas, 200).convertToFormat(QImage::Format_RGB32);
}

}  // namespace girvane::gui::testing
