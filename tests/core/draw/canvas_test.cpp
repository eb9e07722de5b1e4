/*
 * Tests the recording canvas and picture placement. Canvas keeps a logical window, a page size and
 * view settings. It records each line, circle, polygon, polyline and text with the pen, fill or
 * text settings current at that moment, in an item list that indexes into per-kind arrays. Text is
 * measured through a TextMetrics and converted into each axis's logical units. Point lists are
 * written in general numeric form and parsed back, and PlacePicture fits a picture into a target
 * rectangle.
 */
#include "draw/canvas.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(PointList, WritesGeneralFormAndReadsItBack) {
  const CanvasPoint triangle[] = {{10, 20}, {30.5, 40}, {50, 60}};
  // Whole numbers print without a decimal point; points are joined by commas and a point's two
  // coordinates by a space.
  EXPECT_EQ(FormatPointList(triangle), "10 20,30.5 40,50 60");
  const CanvasPoint fine[] = {{-0.1, 1.0 / 3.0}, {123456789.125, 1e-5}};
  // Up to 15 significant digits are kept, so 1/3 prints as 0.333333333333333, while very small
  // values switch to exponent form such as 1E-05.
  EXPECT_EQ(FormatPointList(fine), "-0.1 0.333333333333333,123456789.125 1E-05");
  EXPECT_EQ(FormatPointList({}), "");

  struct Case {
    const char* text;
    std::optional<std::vector<CanvasPoint>> points;
  };
  // Spaces around numbers and before a comma are tolerated, and an empty string gives an empty
  // list. A comma between x and y, a non-number or an empty entry between commas makes the whole
  // parse fail.
  const Case cases[] = {
      {"10 20,30.5 40,50 60", std::vector<CanvasPoint>{{10, 20}, {30.5, 40}, {50, 60}}},
      {"10 20 ,30.5 40", std::vector<CanvasPoint>{{10, 20}, {30.5, 40}}},
      {" -1.5  2E+3", std::vector<CanvasPoint>{{-1.5, 2000}}},
      {"", std::vector<CanvasPoint>{}},
      {"10,20", std::nullopt},
      {"10 x", std::nullopt},
      {"10 20,,30 40", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePointList(c.text), c.points) << c.text;
}

// A figure page: 20000 x 10000 logical units, y upwards, on 23040 x 8640
// twips, so one x unit is 1.152 twips and one y unit 0.864.
Canvas FigurePage(const TextMetrics& metrics) {
  Canvas canvas(metrics);
  // Top 10000 with height -10000 puts y = 0 at the bottom edge, so y grows upwards.
  canvas.setLogicalWindow(0, 20000, 10000, -10000);
  canvas.setPageSize(23040, 8640);
  canvas.setViewMode(ViewWholePage);
  canvas.beginDrawing();
  return canvas;
}

TEST(Canvas, StartsWithTheFigureFontAndFittedView) {
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  EXPECT_EQ(canvas.fontName(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(canvas.viewMode(), ViewWholePage);
  EXPECT_EQ(canvas.zoom(), 1.0);
  EXPECT_EQ(canvas.pen(), (CanvasPen{Black, 0.0, PenSolid}));
  EXPECT_EQ(canvas.fill(), (CanvasFill{RgbWhite, FillSolid}));
}

TEST(Canvas, ReadsBackItsWindowPageAndControlSize) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  EXPECT_EQ(canvas.windowLeft(), 0);
  EXPECT_EQ(canvas.windowWidth(), 20000);
  EXPECT_EQ(canvas.windowTop(), 10000);
  EXPECT_EQ(canvas.windowHeight(), -10000);
  // Unknown control size: the page stands in.
  EXPECT_EQ(canvas.controlWidth(), 23040);
  EXPECT_EQ(canvas.controlHeight(), 8640);
  canvas.setControlSize(9000, 6000);
  EXPECT_EQ(canvas.controlWidth(), 9000);
  EXPECT_EQ(canvas.controlHeight(), 6000);
  // A non-positive width or height drops the control size, and the page size is reported again.
  canvas.setControlSize(-1, 0);
  EXPECT_EQ(canvas.controlWidth(), 23040);
  EXPECT_EQ(canvas.controlHeight(), 8640);
}

TEST(Canvas, WholePageViewResetsTheZoom) {
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  canvas.setZoom(1.5);
  canvas.setZoom(canvas.zoom() * 1.5);
  EXPECT_DOUBLE_EQ(canvas.zoom(), 2.25);
  canvas.setZoom(0);  // no magnification of nothing
  canvas.setZoom(-2);
  // Zero and negative factors are ignored, leaving 1.5 * 1.5 = 2.25.
  EXPECT_DOUBLE_EQ(canvas.zoom(), 2.25);
  canvas.setViewMode(ViewWholePage);
  EXPECT_EQ(canvas.zoom(), 1.0);
}

TEST(Canvas, TextKeepsItsPointAndRecordsItsSettings) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  canvas.setFontSize(220);
  canvas.setTextAlign(AlignEnd);
  canvas.setTextAngle(-900);
  canvas.setTextColor(MakeRgb(255, 0, 0));
  canvas.setCurrentX(3000);
  canvas.setCurrentY(5500);
  canvas.drawText("寸法");
  canvas.drawText("Size");
  // Drawing text records it but does not advance the current point, so both texts sit at y 5500.
  EXPECT_EQ(canvas.currentX(), 3000);
  EXPECT_EQ(canvas.currentY(), 5500);
  ASSERT_EQ(canvas.texts().size(), 2u);
  const CanvasText& text = canvas.texts()[0];
  EXPECT_EQ(text.text, "寸法");
  EXPECT_EQ(text.x, 3000);
  EXPECT_EQ(text.y, 5500);
  EXPECT_EQ(text.fontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(text.fontSize, 220);
  EXPECT_EQ(text.align, AlignEnd);
  EXPECT_EQ(text.angle, -900);
  EXPECT_EQ(text.color, MakeRgb(255, 0, 0));
  EXPECT_EQ(canvas.texts()[1].y, 5500);
}

// Texts taken back leave the other texts and every other item in their
// drawing order, the display list pointing at the texts that stay.
TEST(Canvas, TextsTakenBackLeaveTheRestInTheirOrder) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  const std::uint64_t before = canvas.revision();
  for (const char* text : {"A", "B", "C", "D"}) {
    canvas.drawText(text);
    canvas.drawLine(0, 0, 10, 10);
  }
  // Each mark matches the text of the same index, so B and D go while the lines between them stay.
  canvas.eraseTexts({false, true, false, true});
  ASSERT_EQ(canvas.texts().size(), 2u);
  EXPECT_EQ(canvas.texts()[0].text, "A");
  EXPECT_EQ(canvas.texts()[1].text, "C");
  EXPECT_EQ(canvas.lines().size(), 4u);
  std::vector<std::string> order;
  for (const CanvasItem& item : canvas.items())
    order.push_back(item.kind == CanvasItemKind::Text ? canvas.texts()[item.index].text : "-");
  EXPECT_EQ(order, (std::vector<std::string>{"A", "-", "-", "C", "-", "-"}));
  EXPECT_GT(canvas.revision(), before);
  // Nothing marked, nothing changes; marks past the texts mark nothing.
  const std::uint64_t kept = canvas.revision();
  // Only two texts remain, so the third mark has nothing to match and the others are false.
  canvas.eraseTexts({false, false, true});
  EXPECT_EQ(canvas.texts().size(), 2u);
  EXPECT_EQ(canvas.revision(), kept);
}

// The font size is a height in y units; widths come back in x units.
TEST(Canvas, MeasuresTextInTheUnitsOfEachAxis) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  canvas.setFontSize(1000);  // 864 twips high
  // "A" is half an em: 432 twips, 375 x units.
  EXPECT_DOUBLE_EQ(canvas.textWidth("A"), 375.0);
  // Each of the two ideographs is a full em of 864 twips: 1728 twips / 1.152 = 1500 x units.
  EXPECT_DOUBLE_EQ(canvas.textWidth("格点"), 1500.0);
  // Height comes back as the font size itself, in y units.
  EXPECT_DOUBLE_EQ(canvas.textHeight("A"), 1000.0);
  canvas.setFontSize(0);
  EXPECT_EQ(canvas.textWidth("A"), 0.0);
}

TEST(Canvas, RecordsShapesWithThePenAndFillOfTheirTime) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  canvas.setPenColor(MakeRgb(0, 0, 255));
  canvas.setPenWidth(20);
  canvas.setPenStyle(PenDashDot);
  canvas.drawLine(1, 2, 3, 4);
  canvas.setFillColor(MakeRgb(255, 0, 0));
  canvas.setFillStyle(FillHatch);
  canvas.drawCircle(100, 200, 50);
  canvas.drawPolygon("10 20,30.5 40,50 60");
  // A string that does not parse adds no polygon, so only three items are recorded.
  canvas.drawPolygon("not a list");
  ASSERT_EQ(canvas.items().size(), 3u);
  EXPECT_EQ(canvas.items()[0].kind, CanvasItemKind::Line);
  EXPECT_EQ(canvas.items()[1].kind, CanvasItemKind::Circle);
  EXPECT_EQ(canvas.items()[2].kind, CanvasItemKind::Polygon);
  EXPECT_EQ(canvas.lines()[0].pen, (CanvasPen{MakeRgb(0, 0, 255), 20, PenDashDot}));
  EXPECT_EQ(canvas.circles()[0].radius, 50);
  EXPECT_EQ(canvas.circles()[0].fill, (CanvasFill{MakeRgb(255, 0, 0), FillHatch}));
  EXPECT_EQ(canvas.polygons()[0].points,
            (std::vector<CanvasPoint>{{10, 20}, {30.5, 40}, {50, 60}}));
}

TEST(Canvas, RecordsAPolylineAsOneItemWithItsPen) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  const std::vector<CanvasPoint> points = {{0, 0}, {10, 5}, {20, 0}};
  canvas.setPenColor(MakeRgb(0, 128, 0));
  canvas.drawPolyline(points);
  // A polyline needs at least two points; one point or none records nothing.
  canvas.drawPolyline(std::span(points).first(1));  // no line
  canvas.drawPolyline({});
  canvas.drawLine(1, 2, 3, 4);
  ASSERT_EQ(canvas.items().size(), 2u);
  EXPECT_EQ(canvas.items()[0].kind, CanvasItemKind::Polyline);
  ASSERT_EQ(canvas.polylines().size(), 1u);
  EXPECT_EQ(canvas.polylines()[0].points, points);
  EXPECT_EQ(canvas.polylines()[0].pen, (CanvasPen{MakeRgb(0, 128, 0), 0, PenSolid}));
  canvas.beginDrawing();
  EXPECT_TRUE(canvas.polylines().empty());
  EXPECT_TRUE(canvas.items().empty());
}

TEST(Canvas, BeginDiscardsTheDrawingAndEndStillTakesCaptions) {
  FixedTextMetrics metrics;
  Canvas canvas = FigurePage(metrics);
  canvas.drawLine(0, 0, 1, 1);
  canvas.beginDrawing();
  EXPECT_TRUE(canvas.items().empty());
  EXPECT_FALSE(canvas.finished());
  canvas.drawLine(0, 0, 1, 1);
  canvas.endDrawing();
  EXPECT_TRUE(canvas.finished());
  auto revision = canvas.revision();
  // Text drawn after endDrawing is still recorded and raises the revision, while the drawing stays
  // finished.
  canvas.drawText("図-1");
  EXPECT_TRUE(canvas.finished());
  EXPECT_EQ(canvas.items().size(), 2u);
  EXPECT_GT(canvas.revision(), revision);
}

}  // namespace
}  // namespace girvane

#include "draw/picture_placement.h"

namespace girvane {
namespace {

// Fit mode keeps the aspect ratio: 11520 x 8640 is 4:3, so in the 1000 x 1000 target it becomes
// 1000 x 750, centred with top 200 + (1000 - 750) / 2 = 325. Stretch, mode 0 and a zero width all
// return the target unchanged.
TEST(PlacePicture, FitsCentredOrStretches) {
  const PlacedRect target{100, 200, 1000, 1000};
  struct Case {
    double width, height;
    int mode;
    PlacedRect placed;
  };
  const Case cases[] = {
      {11520, 8640, PictureFitCentred, {100, 325, 1000, 750}},  // wide: full width
      {8640, 11520, PictureFitCentred, {225, 200, 750, 1000}},  // tall: full height
      {500, 500, PictureFitCentred, {100, 200, 1000, 1000}},
      {11520, 8640, PictureStretch, target},
      {11520, 8640, 0, target},
      {0, 8640, PictureFitCentred, target},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlacePicture(c.width, c.height, target, c.mode), c.placed)
        << c.width << "x" << c.height << " " << c.mode;
}

}  // namespace
}  // namespace girvane
