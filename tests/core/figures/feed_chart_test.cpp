/*
 * Tests BeginFeedChart, which sizes the page and logical window from a height ratio and places the
 * plot area inside it. It also resolves each axis scale, manual or automatic, into the AxisRange
 * it returns, and draws the frame with axes, tick labels and titles. It leaves the canvas open so
 * a figure can add its curves. When the data set no longer matches its calculation, it draws only
 * the stale-input notice and returns no chart. The last test checks that the reaction and
 * tip-height figures start their drawing with exactly this frame.
 */
#include "figures/feed_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/figures/chart_fixture.h"
#include "figures/disp_figure.h"
#include "figures/react_figure.h"

namespace girvane {
namespace {

using testing::Charted;
using testing::TextOf;

// Builds a manual scale (Auto = 0), so BeginFeedChart takes Min, Max and Step as given and leaves
// the Auto fields unused.
AxisScaleRecord Manual(double min, double max, double step) {
  return {.Auto = 0, .Min = min, .Max = max, .Step = step};
}

TEST(BeginFeedChart, PageWindowAndPlotFollowTheRatio) {
  struct Case {
    double ratio;
    double plotRight;
    double width;  // logical: 40000 / 3 x ratio
    // Page width grows with the ratio from 11520 at ratio 1, so it is 23040 at 2 and 5760 at 0.5;
    // the page height stays 8640 in every case.
    double pageWidth;
  } cases[] = {
      {1.0, 0.9, 40000.0 / 3, 11520},
      {2.0, 0.97, 80000.0 / 3, 23040},
      {0.5, 0.9, 20000.0 / 3, 5760},
  };
  FixedTextMetrics metrics;
  const DataSet ds = Charted(3, 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ratio);
    Canvas c(metrics);
    const std::optional<FeedChart> chart = BeginFeedChart(
        c, ds, k.ratio, k.plotRight, Manual(0, 20, 5), Manual(-100, 300, 100), "反力[kN]");
    ASSERT_TRUE(chart.has_value());
    EXPECT_DOUBLE_EQ(c.windowLeft(), 0);
    EXPECT_NEAR(c.windowWidth(), k.width, 1e-9);
    EXPECT_DOUBLE_EQ(c.windowTop(), 10000);
    // A top of 10000 with a negative height makes logical y grow upward from 0 at the bottom of
    // the window.
    EXPECT_DOUBLE_EQ(c.windowHeight(), -10000);
    EXPECT_DOUBLE_EQ(c.pageWidth(), k.pageWidth);
    EXPECT_DOUBLE_EQ(c.pageHeight(), 8640);
    // Left edge at 0.12 of the width and right edge at plotRight of it; bottom 800 and top 9000
    // are 0.08 and 0.9 of the 10000 height whatever the ratio.
    EXPECT_NEAR(chart->plot.left, 0.12 * k.width, 1e-9);
    EXPECT_NEAR(chart->plot.right, k.plotRight * k.width, 1e-9);
    EXPECT_NEAR(chart->plot.bottom, 800, 1e-9);
    EXPECT_NEAR(chart->plot.top, 9000, 1e-9);
    EXPECT_EQ(chart->x, (AxisRange{0, 20, 5}));
    EXPECT_EQ(chart->y, (AxisRange{-100, 300, 100}));
    // The axes with their titles; the drawing is left open for the curves.
    EXPECT_NE(TextOf(c, "送り量[m]"), nullptr);
    EXPECT_NE(TextOf(c, "反力[kN]"), nullptr);
    // Tick labels carry a trailing space; this is the lowest y value.
    EXPECT_NE(TextOf(c, "-100 "), nullptr);
    // Counts the items before one extra line, to show drawLine still records after BeginFeedChart
    // returns.
    const std::size_t items = c.items().size();
    c.drawLine(0, 0, 1, 1);
    EXPECT_EQ(c.items().size(), items + 1);
  }
}

TEST(BeginFeedChart, AutomaticScalesAndAxesLeftOutWhenNotDrawable) {
  FixedTextMetrics metrics;
  const DataSet ds = Charted(3, 1);
  // With Auto = 1 the Auto fields win over Min, Max and Step, as the expected x range of -5 to 15
  // by 5 shows.
  const AxisScaleRecord automatic{
      .Auto = 1, .AutoMin = -5, .AutoMax = 15, .AutoStep = 5, .Min = 0, .Max = 1, .Step = 1};
  Canvas c(metrics);
  std::optional<FeedChart> chart =
      BeginFeedChart(c, ds, 1, 0.9, automatic, Manual(50, 50, 0), "高さ[mm]");
  ASSERT_TRUE(chart.has_value());
  EXPECT_EQ(chart->x, (AxisRange{-5, 15, 5}));
  EXPECT_EQ(chart->y, (AxisRange{50, 50, 0}));
  EXPECT_TRUE(c.items().empty());  // a flat range: no frame, no grid, no title

  Canvas stepless(metrics);
  // A zero step on x also makes the frame undrawable, so nothing is drawn although the y scale is
  // valid, yet a chart is still returned.
  chart = BeginFeedChart(stepless, ds, 1, 0.9, Manual(0, 20, 0), Manual(0, 10, 5), "高さ[mm]");
  ASSERT_TRUE(chart.has_value());
  EXPECT_TRUE(stepless.items().empty());
}

TEST(BeginFeedChart, StaleForcesGiveTheNoticeAloneAndNoChart) {
  FixedTextMetrics metrics;
  DataSet ds = Charted(3, 1);
  ds.CarriageCount = 2;  // the input changed after the calculation
  Canvas c(metrics);
  // Stale input gives no FeedChart, and the notice is the canvas's only item.
  EXPECT_FALSE(
      BeginFeedChart(c, ds, 2, 0.9, Manual(0, 20, 5), Manual(0, 10, 5), "反力[kN]").has_value());
  ASSERT_EQ(c.items().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
  // 40000 / 3 is half the 80000 / 3 window width at ratio 2.
  EXPECT_NEAR(c.texts()[0].x, 40000.0 / 3, 1e-9);  // the middle of the ratio's width
  // 300 is 3 % of the 10000 window height, and y = 5000 + 150 lifts the text by half of that.
  EXPECT_DOUBLE_EQ(c.texts()[0].fontSize, 300);
  EXPECT_DOUBLE_EQ(c.texts()[0].y, 5000 + 150);  // raised half its height above the middle
  // The page is still sized for ratio 2 even though no chart follows.
  EXPECT_DOUBLE_EQ(c.pageWidth(), 23040);
}

// Both figures over the launch amount draw their frame through the one
// function: the same page, plot edges and axes for the same ratio and scales.
TEST(BeginFeedChart, ReactionAndTipHeightFiguresShareTheFrame) {
  // Each entry pairs a figure function with the scale fields it reads, plus the plotRight and y
  // title its frame should get; the tip-height figure also has its note switched off.
  struct Figure {
    const char* name;
    std::function<bool(Canvas&, DataSet&)> draw;
    std::function<void(DataSet&)> set;
    double plotRight;
    const char* yTitle;
  } figures[] = {
      {"reactions", DrawGraphReact,
       [](DataSet& ds) {
         ds.FigReactRatioH = 1.5;
         ds.FigReactScaleX = Manual(0, 10, 5);
         ds.FigReactScaleY = Manual(-20, 40, 20);
       },
       0.9, "反力[kN]"},
      {"tip heights", DrawGraphDisp,
       [](DataSet& ds) {
         ds.FigDispRatioH = 1.5;
         ds.FigDispScaleX = Manual(0, 10, 5);
         ds.FigDispScaleY = Manual(-20, 40, 20);
         ds.FigDispShowNote = 0;
       },
       0.97, "高さ[mm]"},
  };
  FixedTextMetrics metrics;
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.name);
    DataSet ds = Charted(3, 1);
    f.set(ds);
    Canvas figure(metrics);
    ASSERT_TRUE(f.draw(figure, ds));
    Canvas frame(metrics);
    // The same ratio, scales and title go straight to BeginFeedChart to build the reference frame.
    ASSERT_TRUE(
        BeginFeedChart(frame, ds, 1.5, f.plotRight, Manual(0, 10, 5), Manual(-20, 40, 20), f.yTitle)
            .has_value());
    // Ratio 1.5 gives 40000 / 3 x 1.5 = 20000 logical units and 11520 x 1.5 = 17280 page units.
    EXPECT_NEAR(figure.windowWidth(), 20000, 1e-9);
    EXPECT_DOUBLE_EQ(figure.pageWidth(), 17280);
    // The figure's drawing begins with the frame, item for item.
    ASSERT_GE(figure.lines().size(), frame.lines().size());
    // Lines are compared by index, so the figure must draw nothing of its own before the frame's
    // last line.
    for (std::size_t i = 0; i < frame.lines().size(); ++i) {
      EXPECT_EQ(figure.lines()[i].x1, frame.lines()[i].x1) << i;
      EXPECT_EQ(figure.lines()[i].y1, frame.lines()[i].y1) << i;
      EXPECT_EQ(figure.lines()[i].x2, frame.lines()[i].x2) << i;
      EXPECT_EQ(figure.lines()[i].y2, frame.lines()[i].y2) << i;
    }
    ASSERT_GE(figure.texts().size(), frame.texts().size());
    for (std::size_t i = 0; i < frame.texts().size(); ++i)
      EXPECT_EQ(figure.texts()[i].text, frame.texts()[i].text) << i;
    // Plot edges by hand: 0.12 of 20000 on the left, 0.08 and 0.9 of 10000.
    bool leftEdge = false;
    for (const CanvasLine& l : figure.lines())
      if (std::abs(l.x1 - 2400) < 1e-9 && std::abs(l.x2 - 2400) < 1e-9 &&
          std::abs(l.y1 - 800) < 1e-9 && std::abs(l.y2 - 9000) < 1e-9)
        leftEdge = true;
    EXPECT_TRUE(leftEdge);
  }
}

}  // namespace
}  // namespace girvane
