#include "figures/arrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace girvane {
namespace {

constexpr double Pi = std::numbers::pi;

// Each test gets its own canvas, so items from one arrow never count towards another.
Canvas Page(const TextMetrics& metrics) {
  Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  canvas.beginDrawing();
  return canvas;
}

// Angle between the stroke (tip to its far end) and the direction (dx, dy).
double AngleTo(const CanvasLine& stroke, double dx, double dy) {
  double sx = stroke.x2 - stroke.x1;
  double sy = stroke.y2 - stroke.y1;
  // Cosine of the angle is the dot product divided by both lengths.
  double cosine = (sx * dx + sy * dy) / (std::hypot(sx, sy) * std::hypot(dx, dy));
  // Clamping matters because rounding can push the quotient just past ±1, where acos gives NaN.
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

TEST(DrawArrow, LeavesOutArrowsOutsideTheCoordinateRangeOrOfNoLength) {
  FixedTextMetrics metrics;
  struct Case {
    double x1, y1, x2, y2;
    std::size_t lines;
  };
  // Five lines means the shaft plus two strokes per open head. A coordinate of 32767 or -32768 is
  // still drawn, while 40000 or -32769 drops the whole arrow. Zero length or a NaN end also drops
  // everything.
  const Case cases[] = {
      {0, 0, 40000, 0, 0},        // end point beyond 32767: not even the line
      {0, 0, 32767, 0, 5},        // on the limit: line and both open heads
      {-32768, 0, 0, 0, 5},       //
      {-32769, 0, 0, 0, 0},       //
      {100, 100, 100, 40000, 0},  //
      {500, 500, 500, 500, 0},    // zero length
      {0, 0, NAN, 0, 0},          //
  };
  for (const Case& c : cases) {
    Canvas canvas = Page(metrics);
    DrawArrow(canvas, c.x1, c.y1, c.x2, c.y2, 100, 1.0, ArrowOpen, ArrowOpen);
    EXPECT_EQ(canvas.lines().size(), c.lines) << c.x1 << "," << c.y1 << " " << c.x2;
    // Open heads are strokes only and never make polygons.
    EXPECT_TRUE(canvas.polygons().empty());
  }
}

// Every head points out of its end: the strokes run back along the shaft,
// opened by the factor x 30 degrees to either side, and are HeadLength long.
TEST(DrawArrow, HeadsPointOutOfTheirEndsInEveryDirection) {
  FixedTextMetrics metrics;
  const double factors[] = {1.0, 0.5, 0.0};
  // The eight directions 45 degrees apart make sure heads are placed by the shaft's angle in every
  // quadrant. Factor 0 folds both strokes onto the shaft.
  for (int degrees = 0; degrees < 360; degrees += 45) {
    for (double factor : factors) {
      double dx = 3000 * std::cos(degrees * Pi / 180);
      double dy = 3000 * std::sin(degrees * Pi / 180);
      Canvas canvas = Page(metrics);
      DrawArrow(canvas, 10000, 10000, 10000 + dx, 10000 + dy, 200, factor, ArrowOpen, ArrowOpen);
      ASSERT_EQ(canvas.lines().size(), 5u);
      const std::vector<CanvasLine>& l = canvas.lines();
      // The shaft keeps the given end points exactly, unrounded.
      EXPECT_EQ(l[0].x1, 10000);
      EXPECT_EQ(l[0].x2, 10000 + dx);
      for (int k = 1; k <= 4; ++k) {
        double length = std::hypot(l[k].x2 - l[k].x1, l[k].y2 - l[k].y1);
        EXPECT_NEAR(length, 200, 1e-9) << degrees;
      }
      for (int k = 1; k <= 2; ++k) {  // start head: towards the end point
        EXPECT_EQ(l[k].x1, 10000);
        // The angle is measured from the shaft's direction. Factor 0.5 gives 15 degrees, factor 1
        // gives 30.
        EXPECT_NEAR(AngleTo(l[k], dx, dy), factor * Pi / 6, 1e-7) << degrees << " " << factor;
      }
      for (int k = 3; k <= 4; ++k) {  // end head: back towards the start
        EXPECT_EQ(l[k].x1, 10000 + dx);
        // End strokes run back along the shaft, so their angle is taken against the reversed
        // direction.
        EXPECT_NEAR(AngleTo(l[k], -dx, -dy), factor * Pi / 6, 1e-7) << degrees << " " << factor;
      }
    }
  }
}

TEST(DrawArrow, AnglesOfHorizontalAndVerticalLines) {
  EXPECT_DOUBLE_EQ(ArrowAngle(-5, 0, 5), Pi);          // right to left
  EXPECT_DOUBLE_EQ(ArrowAngle(0, 5, 5), Pi / 2);       // up
  // ArrowAngle stays in [0, 2π), so straight down gives 3π/2 rather than -π/2.
  EXPECT_DOUBLE_EQ(ArrowAngle(0, -5, 5), 3 * Pi / 2);  // down
  EXPECT_DOUBLE_EQ(ArrowAngle(5, 0, 5), 0);

  // A vertical arrow gets symmetric heads.
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics);
  DrawArrow(canvas, 1000, 1000, 1000, 5000, 100, 1.0, ArrowOpen, ArrowOpen);
  const std::vector<CanvasLine>& l = canvas.lines();
  EXPECT_NEAR(l[1].x2 - 1000, -(l[2].x2 - 1000), 1e-9);
  EXPECT_NEAR(l[1].y2, l[2].y2, 1e-9);
  // Start strokes end 100 × cos 30° ≈ 86.6 above the start point, and the end strokes the same
  // distance below 5000.
  EXPECT_NEAR(l[1].y2, 1000 + 100 * std::cos(Pi / 6), 1e-9);
  EXPECT_NEAR(l[3].y2, 5000 - 100 * std::cos(Pi / 6), 1e-9);
}

TEST(DrawArrow, FilledHeadsIgnoreTheFactorAndOtherStylesDrawNone) {
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics);
  canvas.setFillColor(MakeRgb(0, 128, 0));
  // The factor is 0.25, yet the filled heads still open 30 degrees.
  DrawArrow(canvas, 0, 0, 1000, 0, 100, 0.25, ArrowFilled, ArrowFilled);
  ASSERT_EQ(canvas.lines().size(), 1u);
  ASSERT_EQ(canvas.polygons().size(), 2u);
  const std::vector<CanvasPoint>& start = canvas.polygons()[0].points;
  ASSERT_EQ(start.size(), 3u);
  EXPECT_EQ(start[0], (CanvasPoint{0, 0}));
  // A + pi/6 first, then A - pi/6.
  EXPECT_NEAR(start[1].x, 100 * std::cos(Pi / 6), 1e-9);
  // 100 × sin 30° = 50 above the shaft, then 50 below it.
  EXPECT_NEAR(start[1].y, 50, 1e-9);
  EXPECT_NEAR(start[2].y, -50, 1e-9);
  const std::vector<CanvasPoint>& end = canvas.polygons()[1].points;
  EXPECT_EQ(end[0], (CanvasPoint{1000, 0}));
  EXPECT_NEAR(end[1].x, 1000 - 100 * std::cos(Pi / 6), 1e-9);
  EXPECT_NEAR(end[1].y, 50, 1e-9);
  // The polygon takes the fill colour set on the canvas before the call, with a solid style.
  EXPECT_EQ(canvas.polygons()[0].fill, (CanvasFill{MakeRgb(0, 128, 0), FillSolid}));

  // Style values other than the open and filled ones leave only the shaft.
  for (int style : {0, 3, 255}) {
    Canvas plain = Page(metrics);
    DrawArrow(plain, 0, 0, 1000, 0, 100, 1.0, style, style);
    EXPECT_EQ(plain.lines().size(), 1u) << style;
    EXPECT_TRUE(plain.polygons().empty()) << style;
  }
}

TEST(DrawArrow, SetsASolidThinPenAndSolidFillEvenWhenNothingIsDrawn) {
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics);
  canvas.setPenColor(MakeRgb(1, 2, 3));
  canvas.setPenWidth(40);
  canvas.setPenStyle(PenDot);
  canvas.setFillStyle(FillNone);
  // This zero-length arrow draws nothing, but the settings are still made.
  DrawArrow(canvas, 0, 0, 0, 0, 100, 1.0, 1, 1);
  // The pen colour is kept, while the width becomes 0 and the style solid.
  EXPECT_EQ(canvas.pen(), (CanvasPen{MakeRgb(1, 2, 3), 0.0, PenSolid}));
  EXPECT_EQ(canvas.fill().style, FillSolid);
}

// A print page that records what PrtArrow asks of it.
struct StubPage {
  std::vector<std::string> calls;
  std::vector<CanvasLine> lines;
  std::vector<std::string> polygons;
  void setPenStyle(int code) { calls.push_back("pen style " + std::to_string(code)); }
  void setPenWidth(double width) { calls.push_back("pen width " + std::to_string(width)); }
  void setFillStyle(int code) { calls.push_back("fill style " + std::to_string(code)); }
  void drawLine(double x1, double y1, double x2, double y2) { lines.push_back({x1, y1, x2, y2}); }
  void drawPolygon(const std::string& list) { polygons.push_back(list); }
};

TEST(PrtArrow, OpenHeadsAlwaysOpenThirtyDegrees) {
  StubPage page;
  // PrtArrow takes no opening factor, so its open head is checked at the full 30 degrees.
  PrtArrow(page, 0, 0, 1000, 0, 100, ArrowOpen, ArrowFilled);
  EXPECT_EQ(page.calls,
            (std::vector<std::string>{"pen style 0", "pen width 0.000000", "fill style 0"}));
  ASSERT_EQ(page.lines.size(), 3u);
  EXPECT_NEAR(AngleTo(page.lines[1], 1000, 0), Pi / 6, 1e-9);
  EXPECT_NEAR(AngleTo(page.lines[2], 1000, 0), Pi / 6, 1e-9);
  ASSERT_EQ(page.polygons.size(), 1u);
  // The apex comes first, then the two back corners at x = 1000 − 100 × cos 30° and y = ±50.
  EXPECT_EQ(page.polygons[0], "1000 0,913.397459621556 50,913.397459621556 -50");
}

TEST(PrtArrow, LeavesOutArrowsOfAMillionthOrLess) {
  struct Case {
    double length;
    std::size_t lines;
  };
  // Lengths of 1e-6 or less drop the arrow, while 2e-6 draws the shaft and four strokes.
  const Case cases[] = {{1e-6, 0}, {0.9e-6, 0}, {0.0, 0}, {2e-6, 5}};
  for (const Case& c : cases) {
    StubPage page;
    PrtArrow(page, 100, 100, 100 + c.length, 100, 1, ArrowOpen, ArrowOpen);
    EXPECT_EQ(page.lines.size(), c.lines) << c.length;
    EXPECT_EQ(page.calls.size(), 3u);  // the settings are made in any case
  }
  StubPage far;
  // 40000 lies past the coordinate limit, so nothing is drawn here either.
  PrtArrow(far, 0, 0, 40000, 0, 100, ArrowOpen, ArrowOpen);
  EXPECT_TRUE(far.lines.empty());
}

}  // namespace
}  // namespace girvane
