#include "figures/step_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/step_model.h"
#include "core/figures/canvas_texts.h"
#include "figures/step_band.h"
#include "figures/step_triangle.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "quiet_ui.h"
#include "repeated_name.h"

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

using testing::Text;
using testing::Texts;

// A small launching set-up with its step results written by hand: ground
// range -20 .. 80 m, so x(X) = 400 + 80 (X + 20); fixed supports at -12.5
// and 37.5 m (span 50); one stage segment of 10 m; blocks of a nose (10 m)
// and two main-girder blocks (20 m each); three carriages stored at 20, 5
// and 12 m on the girder. Every step has its girder origin at 0, the tip at
// 50 m and support 0 carrying 100 kN, support 1 none.
DataSet StepFixture(Long steps) {
  DataSet ds;
  ds.FigStepXMin = -20;
  ds.FigStepXMax = 80;
  ds.SupportCount = 2;
  ds.FirstSupportPos = -12.5;
  ds.FixedSupports.assign(3, FixedSupportRecord{});
  ds.FixedSupports[0].Span = 50;
  ds.StageCount = 1;
  ds.StageData.assign(2, StageRecord{});
  ds.StageData[0].Interval = 10;
  ds.BlockCount = 3;
  ds.Blocks.assign(4, BlockRecord{});
  ds.Blocks[0].Kind = 0;
  ds.Blocks[0].Length = 10;
  ds.Blocks[1].Kind = 2;
  ds.Blocks[1].Length = 20;
  ds.Blocks[2].Kind = 2;
  ds.Blocks[2].Length = 20;
  ds.CarriageCount = 3;
  ds.Carriages.assign(4, CarriageRecord{});

  const std::size_t n = static_cast<std::size_t>(steps) + 1;
  ds.StepCount = steps;
  ds.StepData.assign(n, StepRecord{});
  ds.StepTipGaps.assign(n, TipGapRecord{});
  ds.StepElemCounts.assign(n, 0);
  ds.StepPointLoadCounts.assign(n, 0);
  ds.StepSupportCounts.assign(n, 0);
  ds.StepElems.resize(n, 4);
  ds.StepElemShapes.resize(n, 4);
  ds.StepPointLoads.resize(n, 4);
  ds.StepBlockOn.resize(n, 4);
  ds.StepFixOn.resize(n, 3);
  ds.StepMoveOn.resize(n, 4);
  ds.FixSupportNames = {{"P1", -12.5}, {"P2", 37.5}, {}};
  ds.MoveSupportNames = {{"C1", 20}, {"C2", 5}, {"C3", 12}, {}};
  for (std::size_t s = 0; s < static_cast<std::size_t>(steps); ++s) {
    StepRecord& step = ds.StepData[s];
    step.Name = "STEP-" + std::to_string(s + 1);
    step.Feed = 2.0 * static_cast<double>(s);
    step.Advance = s == 0 ? 0 : 2.0;
    step.Remark = "R" + std::to_string(s + 1);
    step.Origin = 0;
    ds.StepTipGaps[s] = {50, 12.5, 0};
    for (std::size_t b = 0; b < 3; ++b) ds.StepBlockOn(s, b) = 1;
    ds.StepFixOn(s, 0) = 1;
    for (std::size_t c = 0; c < 3; ++c) ds.StepMoveOn(s, c) = 1;
  }
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.CalcDone[0] = 1;

  // Section forces on those models.
  ds.ForceCounts = ds.StepModelCounts;
  ds.StepElemForces.resize(n, 1);
  ds.StepNodeHeights.resize(n, 1);
  ds.StepReacts.resize(n, 1);
  ds.StepReactData.resize(n, 6);
  for (std::size_t s = 0; s < static_cast<std::size_t>(steps); ++s) {
    ds.StepReactData(s, 0) = {1, -12.5, 100.4};
    ds.StepReactData(s, 2) = {1, 20, 55};  // carriage C1
  }
  ds.CalcDone[1] = 1;
  return ds;
}

double X(double ground) {
  return 400 + 80 * (ground + 20);
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

// The stage strip of a band gives its middle line and height.
struct Band {
  double yB, yT;
};
std::vector<Band> Bands(const Canvas& c) {
  std::vector<Band> bands;
  for (const CanvasPolygon& p : c.polygons()) {
    if (p.fill.color != MakeRgb(192, 192, 192)) continue;
    const double yM = p.points[0].y;
    const double bh = (yM - p.points[2].y) / 0.05;
    bands.push_back({yM - bh / 2, yM + bh / 2});
  }
  // Top first, whichever band was drawn first.
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.yB > b.yB; });
  return bands;
}

// Open-headed dimension lines at level y: their shaft ends (x1, x2).
std::vector<std::pair<double, double>> Shafts(const Canvas& c, double y) {
  std::vector<std::pair<double, double>> shafts;
  for (const CanvasLine& l : c.lines())
    if (Near(l.y1, y) && Near(l.y2, y) && l.pen.style == PenSolid) shafts.push_back({l.x1, l.x2});
  return shafts;
}

struct BandCase {
  Long steps;
  Long perPage;
  Long first, last;
  std::vector<Band> expected;
};

TEST(DrawStepFigure, BandsFillTheirSlots) {
  const BandCase cases[] = {
      {3, 0, 1, 3, {{6760, 8440}, {3960, 5640}, {1160, 2840}}},  // centres 7600, 4800, 2000
      {6, 4, 5, 6, {{7110, 8790}, {5010, 6690}}},
      {1, 0, 1, 1, {{3960, 5640}}},
      {2, 0, 1, 2, {{6060, 7740}, {1860, 3540}}},
      {4, 0, 1, 4, {{7110, 8790}, {5010, 6690}, {2910, 4590}, {810, 2490}}},
      {5, 0, 1, 5, {{7320, 9000}, {5640, 7320}, {3960, 5640}, {2280, 3960}, {600, 2280}}},
      {10,
       10,
       1,
       10,
       {{8160, 9000},
        {7320, 8160},
        {6480, 7320},
        {5640, 6480},
        {4800, 5640},
        {3960, 4800},
        {3120, 3960},
        {2280, 3120},
        {1440, 2280},
        {600, 1440}}},
  };
  FixedTextMetrics metrics(kLowLines);
  for (const BandCase& bc : cases) {
    SCOPED_TRACE(bc.steps * 100 + bc.perPage);
    DataSet ds = StepFixture(bc.steps);
    ds.FigStepPerPage = bc.perPage;
    Canvas c(metrics);
    EXPECT_TRUE(DrawStepFigure(c, ds, bc.first, bc.last));
    EXPECT_TRUE(c.finished());
    EXPECT_EQ(c.pageWidth(), 5760);
    EXPECT_EQ(c.pageHeight(), 4320);
    EXPECT_EQ(c.windowHeight(), -10000);
    std::vector<Band> bands = Bands(c);
    ASSERT_EQ(bands.size(), bc.expected.size());
    for (std::size_t k = 0; k < bands.size(); ++k) {
      EXPECT_NEAR(bands[k].yB, bc.expected[k].yB, 1e-6) << k;
      EXPECT_NEAR(bands[k].yT, bc.expected[k].yT, 1e-6) << k;
      // The step name heads the text column at the band's top.
      const CanvasText* name = Text(c, "STEP-" + std::to_string(bc.first + static_cast<Long>(k)));
      ASSERT_NE(name, nullptr);
      EXPECT_NEAR(name->y, bc.expected[k].yT, 1e-6);
      EXPECT_NEAR(name->x, 8400, 1e-6);
    }
  }
}

TEST(DrawStepFigure, TwentyStepsMakeNarrowBandsAndSmallTexts) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(20);
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 20);
  std::vector<Band> bands = Bands(c);
  ASSERT_EQ(bands.size(), 20u);
  EXPECT_NEAR(bands[0].yT - bands[0].yB, 420, 1e-6);
  EXPECT_NEAR(Texts(c, "P1").front()->fontSize, 95, 1e-9);  // 0.19 H / 20
  EXPECT_NEAR(Text(c, "STEP-7")->fontSize, 84, 1e-9);       // p
  EXPECT_NEAR(Text(c, " R=100kN")->fontSize, 84, 1e-9);
  EXPECT_NEAR(Texts(c, "12.500").front()->fontSize, 84, 1e-9);  // a tip gap
  EXPECT_LE(Text(c, "C1")->fontSize, 84);
  // Up to 13 slots the pier names are 144 high.
  ds = StepFixture(13);
  DrawStepFigure(c, ds, 1, 13);
  EXPECT_NEAR(Texts(c, "P1").front()->fontSize, 144, 1e-9);
}

TEST(DrawStepPierLines, CentreLinesNamesSpansAndTheDatum) {
  FixedTextMetrics metrics;
  DataSet ds = StepFixture(1);
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 1);
  // Dash-dot centre lines of both supports and of the datum, 475 .. 9025.
  std::vector<double> centres;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenDashDot) {
      EXPECT_NEAR(l.y1, 475, 1e-9);
      EXPECT_NEAR(l.y2, 9025, 1e-9);
      EXPECT_EQ(l.x1, l.x2);
      centres.push_back(l.x1);
    }
  EXPECT_EQ(centres, (std::vector<double>{X(-12.5), X(37.5), X(0)}));
  auto names = Texts(c, "P2");
  ASSERT_EQ(names.size(), 2u);
  std::sort(names.begin(), names.end(),
            [](const CanvasText* a, const CanvasText* b) { return a->y < b->y; });
  EXPECT_NEAR(names[0]->y, 475 - 0.2 * 144, 1e-9);
  EXPECT_NEAR(names[1]->y, 9025 + 144, 1e-9);
  EXPECT_EQ(names[0]->align, AlignCentre);
  EXPECT_NEAR(names[0]->x, 5000, 1e-9);
  // The span shows the entered span at its middle.
  const CanvasText* span = Text(c, "50.000");
  ASSERT_NE(span, nullptr);
  EXPECT_NEAR(span->x, 3000, 1e-9);
  EXPECT_NEAR(span->y, 475, 1e-9);
  EXPECT_EQ(Shafts(c, 475), (std::vector<std::pair<double, double>>{{1000, 5000}}));
  // The datum distance runs from the support to the datum; its label,
  // written after the bands, starts half an "A" high right of the datum
  // (144 / 2) and half an "A" wide above the line (54 / 2).
  EXPECT_EQ(Shafts(c, 617.5), (std::vector<std::pair<double, double>>{{1000, 2000}}));
  auto datum = Texts(c, "12.500");
  ASSERT_FALSE(datum.empty());
  EXPECT_NEAR(datum.back()->x, 2072, 1e-9);
  EXPECT_NEAR(datum.back()->y, 644.5, 1e-9);
  EXPECT_EQ(datum.back()->align, AlignStart);
}

TEST(DrawStepPierLines, FirstSupportAtTheDatumHasNoDatumDimension) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.FixSupportNames[0].X = 0;
  ds.FixSupportNames[1].X = 50;
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 1);
  EXPECT_TRUE(Shafts(c, 617.5).empty());
  std::vector<double> centres;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenDashDot) centres.push_back(l.x1);
  EXPECT_EQ(centres, (std::vector<double>{X(0), X(50), X(0)}));  // datum on the support
}

TEST(DrawStepPierLines, DimensionsOffKeepLinesAndNames) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.FigStepShowDim = 0;
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 1);
  EXPECT_EQ(Texts(c, "P1").size(), 2u);
  EXPECT_TRUE(Shafts(c, 475).empty());
  EXPECT_TRUE(Shafts(c, 617.5).empty());
  EXPECT_EQ(Text(c, "50.000"), nullptr);
  EXPECT_EQ(Text(c, "12.500"), nullptr);  // neither the datum nor the tip gap
}

TEST(DrawStepFigure, EmptyFormatsAndRatiosAreRepairedAndKept) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.FigStepFmtLength.clear();
  ds.FigStepFmtReact.clear();
  ds.FigStepRatioSpare1 = 0;
  ds.FigStepRatioSpare2 = -2;
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 1);
  EXPECT_NE(Text(c, "50.000"), nullptr);
  EXPECT_EQ(ds.FigStepFmtLength, "0.000");
  EXPECT_EQ(ds.FigStepFmtReact, "0");
  EXPECT_EQ(ds.FigStepRatioSpare1, 1.0);
  EXPECT_EQ(ds.FigStepRatioSpare2, 1.0);
  // The project saved afterwards holds the repaired formats.
  DataSet reopened;
  testing::QuietUi ui;
  ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(ds), ui)) << ui.lastMessage;
  EXPECT_EQ(reopened.FigStepFmtLength, "0.000");
  EXPECT_EQ(reopened.FigStepFmtReact, "0");
}

TEST(DrawStepFigure, StaleModelsDrawOnlyTheNotice) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(3);
  ds.CarriageCount = 2;  // the input changed since the steps were generated
  Canvas c(metrics);
  EXPECT_FALSE(DrawStepFigure(c, ds, 1, 3));
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_EQ(c.texts()[0].align, AlignCentre);
  EXPECT_NEAR(c.texts()[0].x, 5000, 1e-9);
  // 0.03 H high and centred on the page's middle line: its top half a
  // height above it.
  EXPECT_NEAR(c.texts()[0].fontSize, 300, 1e-9);
  EXPECT_NEAR(c.texts()[0].y, 5000 + 150, 1e-9);
  EXPECT_EQ(c.texts()[0].color, Black);
  EXPECT_TRUE(c.lines().empty());
  EXPECT_TRUE(c.polygons().empty());
  EXPECT_TRUE(c.finished());
}

TEST(DrawStepFigure, ARangeBeyondTheStepsDrawsTheFrameOnly) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(20);
  ds.FigStepPerPage = 10;
  Canvas c(metrics);
  EXPECT_TRUE(DrawStepFigure(c, ds, 41, 20));
  EXPECT_TRUE(Bands(c).empty());
  EXPECT_EQ(Texts(c, "P1").size(), 2u);
  EXPECT_EQ(Text(c, "STEP-20"), nullptr);
}

TEST(DrawStepFigure, NegativeStepsPerPageCountAsAllOnOnePage) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(3);
  ds.FigStepPerPage = -4;
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 3);
  std::vector<Band> bands = Bands(c);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_NEAR((bands[1].yB + bands[1].yT) / 2, 4800, 1e-6);
  EXPECT_EQ(ds.FigStepPerPage, -4);
}

// A range narrower than the steps, as a file may hold it: what lies beyond
// its ends is left out (a support with its line, names and reaction, a
// carriage, a dimension reaching out) or cut at the strip's ends (the
// stage, the girder), so that nothing of the strip is drawn past it.
TEST(DrawStepFigure, ARangeNarrowerThanTheStepsKeepsEverythingWithinTheStrip) {
  struct Case {
    double min, max;
    bool p1, p2;  // the supports shown, at -12.5 and 37.5 m
    std::vector<std::string> carriages;
  };
  const Case cases[] = {
      {-10, 30, false, false, {"C1", "C2", "C3"}},
      {0, 80, false, true, {"C1", "C2", "C3"}},
      {-20, 10, true, false, {"C2"}},
      {-20, 80, true, true, {"C1", "C2", "C3"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.min) + " .. " + std::to_string(k.max));
    FixedTextMetrics metrics(kLowLines);
    DataSet ds = StepFixture(2);
    ds.FigStepXMin = k.min;
    ds.FigStepXMax = k.max;
    Canvas c(metrics);
    ASSERT_TRUE(DrawStepFigure(c, ds, 1, 2));
    // The strip runs from 4 % to 84 % of the page's width.
    const double left = 400 - 1e-6, right = 8400 + 1e-6;
    auto within = [&](double x) { return x >= left && x <= right; };
    for (const CanvasLine& l : c.lines()) EXPECT_TRUE(within(l.x1) && within(l.x2)) << l.x1;
    for (const CanvasPolygon& p : c.polygons())
      for (const CanvasPoint& point : p.points) EXPECT_TRUE(within(point.x)) << point.x;
    for (const CanvasPolyline& p : c.polylines())
      for (const CanvasPoint& point : p.points) EXPECT_TRUE(within(point.x)) << point.x;
    for (const CanvasCircle& circle : c.circles())
      EXPECT_TRUE(within(circle.x - circle.radius) && within(circle.x + circle.radius));
    // Each name above and below its line; its reaction in every band.
    EXPECT_EQ(Texts(c, "P1").size(), k.p1 ? 2u : 0u);
    EXPECT_EQ(Texts(c, "P2").size(), k.p2 ? 2u : 0u);
    std::size_t reactions = 0;
    for (const CanvasText& t : c.texts())
      if (t.text.find("100kN") != std::string::npos) ++reactions;
    EXPECT_EQ(reactions, k.p1 ? 2u : 0u);
    for (const char* name : {"C1", "C2", "C3"}) {
      const bool shown =
          std::find(k.carriages.begin(), k.carriages.end(), name) != k.carriages.end();
      EXPECT_EQ(Texts(c, name).size(), shown ? 2u : 0u) << name;
    }
    // A girder block cut at the strip's end keeps the girder reaching it.
    double girderRight = 0;
    for (const CanvasLine& l : c.lines())
      if (l.pen.width == 10.0) girderRight = std::max({girderRight, l.x1, l.x2});
    if (k.max < 50) {
      EXPECT_NEAR(girderRight, 8400, 1e-6);
    }
  }
}

TEST(StepFigureXRange, WithoutWidthItIsTakenFromTheStepModels) {
  DataSet ds = StepFixture(2);
  EXPECT_EQ(StepFigureXRange(ds).min, -20);
  ds.FigStepXMin = ds.FigStepXMax = 0;
  ds.StepElemCounts[0] = 2;
  ds.StepElems(0, 0).XStart = 0;
  ds.StepElems(0, 1).XEnd = 50;
  ds.StepData[0].Origin = -43;  // -43 .. 7
  ds.StepElemCounts[1] = 1;
  ds.StepElems(1, 0).XStart = 0;
  ds.StepElems(1, 0).XEnd = 50;
  ds.StepData[1].Origin = 14;  // 14 .. 64
  StepXRange range = StepFigureXRange(ds);
  EXPECT_EQ(range.min, -50);  // (round(-4.3) - 1) x 10
  EXPECT_EQ(range.max, 70);   // (round(6.4) + 1) x 10
  EXPECT_EQ(ds.FigStepXMin, 0);
  EXPECT_EQ(ds.FigStepXMax, 0);
}

// ---- Band contents, on the single band of one step (3960 .. 5640) ---------

constexpr double YB = 3960, YT = 5640, BH = 1680, YM = 4800;

Canvas OneStep(const TextMetrics& metrics, DataSet& ds) {
  Canvas c(metrics);
  DrawStepFigure(c, ds, 1, 1);
  return c;
}

TEST(DrawTriangle, ApexLeftAndRightCornersFilledOrHollow) {
  FixedTextMetrics metrics(kLowLines);
  Canvas c(metrics);
  c.beginDrawing();
  DrawTriangle(c, 10, 20, 5, 4, 1, MakeRgb(0, 0, 255));
  DrawTriangle(c, 30.5, 40, 10, 2, 0, MakeRgb(0, 0, 255));
  ASSERT_EQ(c.polygons().size(), 2u);
  EXPECT_EQ(c.polygons()[0].points, (std::vector<CanvasPoint>{{10, 20}, {8, 15}, {12, 15}}));
  EXPECT_EQ(c.polygons()[0].fill, (CanvasFill{MakeRgb(0, 0, 255), FillSolid}));
  EXPECT_EQ(c.polygons()[0].pen, CanvasPen{});
  EXPECT_EQ(c.polygons()[1].points, (std::vector<CanvasPoint>{{30.5, 40}, {29.5, 30}, {31.5, 30}}));
  EXPECT_EQ(c.polygons()[1].fill.style, FillNone);
}

TEST(DrawStepFixSupports, SupportsInUseFilledBlueOthersHollow) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  Canvas c = OneStep(metrics, ds);
  std::vector<const CanvasPolygon*> triangles;
  for (const CanvasPolygon& p : c.polygons())
    if (p.points.size() == 3) triangles.push_back(&p);
  ASSERT_EQ(triangles.size(), 2u);
  const double t = 0.065 * BH;
  EXPECT_NEAR(triangles[0]->points[0].x, X(-12.5), 1e-9);
  EXPECT_NEAR(triangles[0]->points[0].y, YM + t, 1e-9);
  EXPECT_NEAR(triangles[0]->points[1].y, YM, 1e-9);
  EXPECT_NEAR(triangles[0]->points[2].x - triangles[0]->points[1].x, t / 0.866, 1e-9);
  EXPECT_EQ(triangles[0]->fill, (CanvasFill{MakeRgb(0, 0, 255), FillSolid}));
  EXPECT_EQ(triangles[1]->fill.style, FillNone);
}

TEST(DrawStepStage, GrowsAgainstTheLaunchingDirection) {
  FixedTextMetrics metrics(kLowLines);
  for (Byte direction : {Byte{0}, Byte{1}}) {
    DataSet ds = StepFixture(1);
    ds.LaunchDirection = direction;
    Canvas c = OneStep(metrics, ds);
    const CanvasPolygon& stage = c.polygons().front();
    const double far = direction == 0 ? X(-10) : X(10);
    EXPECT_EQ(stage.points,
              (std::vector<CanvasPoint>{
                  {X(0), YM}, {far, YM}, {far, YM - 0.05 * BH}, {X(0), YM - 0.05 * BH}}));
  }
}

TEST(DrawStepGirder, BlocksByKindAndWavesOnlyBetweenLikeBlocks) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  Canvas c = OneStep(metrics, ds);
  const double dy = 0.06 * BH;
  std::vector<const CanvasLine*> outlines;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 10) outlines.push_back(&l);
  ASSERT_EQ(outlines.size(), 12u);
  // The nose: bottom, right, top, left, half the girder depth.
  EXPECT_NEAR(outlines[0]->x1, X(0), 1e-9);
  EXPECT_NEAR(outlines[0]->x2, X(10), 1e-9);
  EXPECT_NEAR(outlines[0]->y1, YM + dy, 1e-9);
  EXPECT_NEAR(outlines[1]->y2, YM + 1.5 * dy, 1e-9);
  EXPECT_NEAR(outlines[6]->y1, YM + 2 * dy, 1e-9);  // main-girder top
  // One wave of eight strokes at 30 m, the joint of the two main-girder
  // blocks, across the full depth; none at 10 m (nose to main girder).
  std::vector<const CanvasLine*> wave;
  const double a = 8000.0 / 500;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && std::abs(l.x1 - X(30)) <= a + 1e-9 && l.y1 > YM + dy - 1e-9 &&
        l.y2 <= YM + 2 * dy + 1e-9 && l.y1 != l.y2)
      wave.push_back(&l);
  ASSERT_EQ(wave.size(), 8u);
  EXPECT_NEAR(wave[0]->y1, YM + dy, 1e-9);
  EXPECT_NEAR(wave[7]->y2, YM + 2 * dy, 1e-9);
  EXPECT_NEAR(wave[1]->x2, X(30) + a, 1e-9);
  EXPECT_NEAR(wave[5]->x2, X(30) - a, 1e-9);
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && Near(l.x1, X(10) + a)) ADD_FAILURE() << "joint mark at the nose";

  // A block not on the girder still moves the ones after it.
  ds.StepBlockOn(0, 0) = 0;
  c = OneStep(metrics, ds);
  outlines.clear();
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 10) outlines.push_back(&l);
  ASSERT_EQ(outlines.size(), 8u);
  EXPECT_NEAR(outlines[0]->x1, X(10), 1e-9);
}

TEST(DrawStepGirder, GirderOffLeavesStageSupportsDimensionsReactionsAndTexts) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.FigStepShowGirder = 0;
  Canvas c = OneStep(metrics, ds);
  for (const CanvasLine& l : c.lines()) EXPECT_NE(l.pen.width, 10);
  EXPECT_TRUE(c.circles().empty());
  EXPECT_EQ(Text(c, "C1"), nullptr);
  EXPECT_EQ(Bands(c).size(), 1u);
  EXPECT_EQ(c.polygons().size(), 3u);  // stage and two triangles
  EXPECT_NE(Text(c, "7.000"), nullptr);
  EXPECT_NE(Text(c, " R=100kN"), nullptr);
  EXPECT_NE(Text(c, "STEP-1"), nullptr);
}

TEST(DrawStepCarriages, WheelsStandOnTheMiddleLineWithTheirNamesBelow) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.StepMoveOn(0, 1) = 0;
  Canvas c(metrics);
  c.setControlSize(11520, 8640);
  DrawStepFigure(c, ds, 1, 1);
  const double r = 0.06 * BH / 2.1;
  ASSERT_EQ(c.circles().size(), 2u);
  EXPECT_NEAR(c.circles()[0].x, X(20), 1e-9);
  EXPECT_NEAR(c.circles()[0].y, YM + r, 1e-9);
  EXPECT_NEAR(c.circles()[0].radius, r, 1e-9);
  EXPECT_EQ(c.circles()[0].fill, (CanvasFill{Black, FillSolid}));
  // Names 9 points high on the control (8640 twips high: a point is
  // 20 x 10000 / 8640 units), p = 336 being larger.
  const CanvasText* name = Text(c, "C3");
  ASSERT_NE(name, nullptr);
  const double tc = 9 * 20 * 10000.0 / 8640;
  EXPECT_NEAR(name->fontSize, tc, 1e-9);
  EXPECT_NEAR(name->y, YM - 0.5 * tc, 1e-9);
  EXPECT_EQ(Text(c, "C2"), nullptr);
  // On a control as small as the page the names are held to p.
  c = OneStep(metrics, ds);
  EXPECT_NEAR(Text(c, "C3")->fontSize, 336, 1e-9);
}

// A carriage's name as the band may write it: whole on one line, or
// broken into lines drawn one after another.
bool StandsWhole(const Canvas& c, const std::string& name) {
  const std::vector<CanvasText>& texts = c.texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string joined;
    for (std::size_t k = i; k < texts.size() && joined.size() < name.size(); ++k) {
      joined += texts[k].text;
      if (joined == name) return true;
    }
  }
  return false;
}

// Fourteen supports named with 36 full-width characters each (5184 units
// wide, about half the page) over -300 .. 270 m: two yard supports 5 m
// apart, six within 8 m about the datum, three within 11 m ahead of
// 57.5 m, then one every 55 m or so. The first support's name took the
// lowest row above, though it stands whole below its line as well (nothing
// lies left of it there), and the rows above then held no place for the
// 12th's, whose neighbours' lines below are too close for it even in two
// lines: it stood whole nowhere. With the first giving way above, every
// name stands whole.
TEST(DrawStepPierLines, ANameWholeBelowItsLineGivesItsRowAboveToOneWholeNowhere) {
  FixedTextMetrics metrics;
  DataSet ds = StepFixture(1);
  const std::vector<double> at = {-80.5, -75.5, -2,   0,    2,     3.5, 4.5,
                                  6,     57.5,  63.5, 68.5, 111.5, 169, 224};
  const char* digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  ds.FigStepXMin = -300;
  ds.FigStepXMax = 270;
  ds.SupportCount = static_cast<Long>(at.size());
  ds.FirstSupportPos = at.front();
  ds.FixedSupports.assign(at.size() + 1, FixedSupportRecord{});
  ds.FixSupportNames.assign(at.size() + 1, {});
  std::vector<std::string> names;
  for (std::size_t j = 0; j < at.size(); ++j) {
    names.push_back(testing::RepeatedName("仮", 34) + digits[(j + 1) / 10] + digits[(j + 1) % 10]);
    ds.FixSupportNames[j] = {names.back(), at[j]};
    if (j + 1 < at.size()) ds.FixedSupports[j].Span = at[j + 1] - at[j];
  }
  ds.StepFixOn.resize(2, at.size() + 1);
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.ForceCounts = ds.StepModelCounts;
  Canvas c(metrics);
  ASSERT_TRUE(DrawStepFigure(c, ds, 1, 1));
  for (const std::string& name : names) EXPECT_TRUE(StandsWhole(c, name)) << name;
}

// Twelve carriages a metre apart (20 to 31 m on the girder) with names of
// 40 full-width characters, on a page of five steps: their names cannot
// all stand whole under the wheels, and the band cuts one there. Its whole
// copy stands over the girder; where what the page holds over the drawing
// (a heading across the strip) takes the rows over the girder, it stands
// in the rows under the wheels further down, rather than nowhere.
TEST(DrawStepCarriageNamesAbove, ANameCutUnderItsWheelStandsWholeSomewhere) {
  struct Case {
    const char* what;
    double heldFrom;  // the bottom of what the page holds over the strip
  };
  // The band of the first of five slots: 7320 .. 9000, middle line 8160;
  // the rows over the girder begin some 350 over the middle line.
  const Case cases[] = {
      {"the rows over the girder free", 10000},
      {"the rows over the girder taken", 8160 + 0.2 * 1680},
  };
  FixedTextMetrics metrics;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    DataSet ds = StepFixture(1);
    ds.FigStepPerPage = 5;
    ds.FigStepShowReact = 0;
    ds.CarriageCount = 12;
    ds.MoveSupportNames.assign(13, NamedPosRecord{});
    ds.StepMoveOn.resize(2, 13);
    const char* ends[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千"};
    for (std::size_t j = 0; j < 12; ++j) {
      ds.MoveSupportNames[j].X = 20 + static_cast<double>(j);
      for (int k = 0; k < 13; ++k) ds.MoveSupportNames[j].Name += "台車送";
      ds.MoveSupportNames[j].Name += ends[j];
      ds.StepMoveOn(0, j) = 1;
    }
    ds.StepModelCounts = ds.ForceCounts = ModelCountsOf(ds);
    Canvas c(metrics);
    DrawStepFigure(c, ds, 1, 1, [&](Canvas&) {
      return std::vector<PageBox>{{0, test.heldFrom, 8400, 10000}};
    });
    int cut = 0;
    for (const CanvasText& t : c.texts()) cut += t.text.starts_with("…") ? 1 : 0;
    EXPECT_GE(cut, 1);
    for (std::size_t j = 0; j < 12; ++j)
      EXPECT_TRUE(StandsWhole(c, ds.MoveSupportNames[j].Name)) << ds.MoveSupportNames[j].Name;
    for (const CanvasText& t : c.texts())
      if (t.x < 8400) {
        EXPECT_LT(t.y, test.heldFrom) << t.text;
      }
  }
}

struct CarriageDimCase {
  const char* what;
  std::vector<Byte> inUse;  // C1 (20), C2 (5), C3 (12)
  Byte showDim;
  double firstSupport;
  std::vector<std::pair<double, double>> shafts;  // ground x
  std::vector<std::string> labels;
};

TEST(DrawStepDimensions, TipGapsAndTheCarriageChain) {
  const double yD = YB + 0.68 * BH;
  const CarriageDimCase cases[] = {
      {"three carriages sorted; the last to the first support, the tip gap",
       {1, 1, 1},
       1,
       -12.5,
       {{50, 37.5}, {5, 12}, {12, 20}, {20, -12.5}},
       {"12.500", "7.000", "8.000", "-32.500"}},
      {"dimensions off: the carriage chain alone",
       {1, 0, 1},
       0,
       -12.5,
       {{12, 20}, {20, -12.5}},
       {"8.000", "-32.500"}},
      {"one carriage, the tip before the first support: to the tip",
       {0, 0, 1},
       0,
       60,
       {{12, 50}},
       {"38.000"}},
      {"tip on the first support: to the support", {0, 1, 0}, 0, 50, {{5, 50}}, {"45.000"}},
      {"none in use", {0, 0, 0}, 0, -12.5, {}, {}},
  };
  FixedTextMetrics metrics(kLowLines);
  for (const CarriageDimCase& dc : cases) {
    SCOPED_TRACE(dc.what);
    DataSet ds = StepFixture(1);
    ds.FigStepShowDim = dc.showDim;
    ds.FirstSupportPos = dc.firstSupport;
    for (std::size_t j = 0; j < 3; ++j) ds.StepMoveOn(0, j) = dc.inUse[j];
    Canvas c = OneStep(metrics, ds);
    std::vector<std::pair<double, double>> expected;
    for (auto [a, b] : dc.shafts) expected.push_back({X(a), X(b)});
    EXPECT_EQ(Shafts(c, yD), expected);
    std::vector<std::string> labels;
    for (const CanvasText& t : c.texts())
      if (Near(t.y, yD + 144)) {
        labels.push_back(t.text);
        EXPECT_EQ(t.align, AlignCentre);
      }
    EXPECT_EQ(labels, dc.labels);
    // The tip line stands only with dimensions on and a gap.
    bool tipLine = false;
    for (const CanvasLine& l : c.lines())
      if (Near(l.x1, X(50)) && Near(l.y1, YM + 0.06 * BH) && Near(l.y2, YB + 0.7 * BH))
        tipLine = true;
    EXPECT_EQ(tipLine, dc.showDim == 1);
  }
}

TEST(DrawStepDimensions, ALastDimensionOfZeroIsStillLabelled) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  ds.FirstSupportPos = 100;  // beyond the tip at 50
  ds.MoveSupportNames[0].X = 50;
  ds.StepMoveOn(0, 1) = ds.StepMoveOn(0, 2) = 0;
  ds.StepTipGaps[0] = {50, 0, 0};
  Canvas c = OneStep(metrics, ds);
  const double yD = YB + 0.68 * BH;
  EXPECT_TRUE(Shafts(c, yD).empty());
  const CanvasText* zero = Text(c, "0.000");
  ASSERT_NE(zero, nullptr);
  EXPECT_NEAR(zero->x, X(50), 1e-9);
  EXPECT_NEAR(zero->y, yD + 144, 1e-9);
}

TEST(DrawStepReactions, OnlyWhileTheForcesAreCurrentAndShown) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(1);
  Canvas c = OneStep(metrics, ds);
  const CanvasText* fixed = Text(c, " R=100kN");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->align, AlignStart);
  EXPECT_NEAR(fixed->x, X(-12.5), 1e-9);
  EXPECT_NEAR(fixed->y, YM - 0.7 * 144, 1e-9);
  const CanvasText* carriage = Text(c, "R=55kN");
  ASSERT_NE(carriage, nullptr);
  EXPECT_EQ(carriage->align, AlignCentre);
  EXPECT_NEAR(carriage->x, X(20), 1e-9);
  // Below the carriages' names (336 high, the band's line pitch, hanging
  // from half their height below the middle line), a line of their font
  // with a little air lower: 1.4 reaction heights would put it inside them.
  EXPECT_NEAR(carriage->y, YM - 0.5 * 336 - 1.05 * kLowLines * 336, 1e-9);
  EXPECT_EQ(Texts(c, "R=0kN").size() + Texts(c, " R=0kN").size(), 0u);  // not acting
  // Without the girder no names stand there: 1.4 reaction heights below
  // the middle line.
  ds.FigStepShowGirder = 0;
  Canvas bare = OneStep(metrics, ds);
  const CanvasText* alone = Text(bare, "R=55kN");
  ASSERT_NE(alone, nullptr);
  EXPECT_NEAR(alone->y, YM - 1.4 * 144, 1e-9);
  EXPECT_NEAR(alone->x, X(20), 1e-9);
  ds.FigStepShowGirder = 1;

  ds.FigStepShowReact = 0;
  EXPECT_EQ(Text(OneStep(metrics, ds), " R=100kN"), nullptr);
  ds.FigStepShowReact = 1;
  ds.CalcDone[1] = 0;
  EXPECT_EQ(Text(OneStep(metrics, ds), " R=100kN"), nullptr);
  ds.CalcDone[1] = 1;
  ds.ForceCounts = {};  // forces of other step models
  EXPECT_EQ(Text(OneStep(metrics, ds), " R=100kN"), nullptr);
}

TEST(DrawStepLabels, FixedLinesWhateverIsSwitchedOff) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = StepFixture(2);
  ds.StepData[1].Text3 = "T3";
  Canvas c(metrics);
  ds.FigStepPerPage = 0;
  DrawStepFigure(c, ds, 2, 2);  // the first slot of a two-slot page: 6060 .. 7740
  const double yT = 7740, p = 336;
  EXPECT_NEAR(Text(c, "STEP-2")->y, yT, 1e-9);
  const CanvasText* amount = Text(c, "  送り量2.000m(2.000m)");
  ASSERT_NE(amount, nullptr);
  EXPECT_NEAR(amount->y, yT - p, 1e-9);
  EXPECT_NEAR(amount->fontSize, 160, 1e-9);
  EXPECT_NEAR(Text(c, "R2  ")->y, yT - 2 * p, 1e-9);
  EXPECT_NEAR(Text(c, "T3  ")->y, yT - 4 * p, 1e-9);

  ds.FigStepShowName = 0;
  ds.PrtEnglish = 1;
  ds.StepData[1].Feed = 12;
  DrawStepFigure(c, ds, 2, 2);
  EXPECT_EQ(Text(c, "STEP-2"), nullptr);
  ASSERT_NE(Text(c, "Launching12.000m(2.000m)"), nullptr);
  EXPECT_NEAR(Text(c, "Launching12.000m(2.000m)")->y, yT - p, 1e-9);
  ds.FigStepShowAmount = 0;
  DrawStepFigure(c, ds, 2, 2);
  EXPECT_NEAR(Text(c, "R2  ")->y, yT - 2 * p, 1e-9);
}

// Where the chosen range ends at a support or a wheel, its triangle or
// circle reaches past the strip into the column of the steps' labels: the
// rows of the column that meet it (the remarks) begin clear of it, in every
// band of the page. Ending elsewhere, the column stays at the strip's end.
TEST(DrawStepLabels, TheColumnKeepsClearOfTheMarksAtTheStripsRightEnd) {
  struct Case {
    const char* what;
    double xMax;
    bool past;
  };
  const Case cases[] = {
      {"ending at support P2", 37.5, true},
      {"ending at carriage C1's wheel", 20, true},
      {"ending between them", 30, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Lines a font size high: the remarks reach down into the marks' rows.
    FixedTextMetrics metrics;
    DataSet ds = StepFixture(2);
    ds.FigStepXMax = test.xMax;
    ds.FigStepPerPage = 2;
    Canvas c(metrics);
    DrawStepFigure(c, ds, 1, 2);
    // The rightmost reach of the triangles and wheels.
    double reach = 0;
    for (const CanvasPolygon& p : c.polygons())
      if (p.points.size() == 3)
        for (const CanvasPoint& point : p.points) reach = std::max(reach, point.x);
    for (const CanvasCircle& circle : c.circles())
      reach = std::max(reach, circle.x + circle.radius * c.twipsPerUnitY() / c.twipsPerUnitX());
    EXPECT_EQ(reach > 8400, test.past);
    // The remarks in the rows of the marks; the names and feeds above them
    // keep the column's own place.
    for (const char* label : {"R1  ", "R2  "}) {
      const CanvasText* text = Text(c, label);
      ASSERT_NE(text, nullptr) << label;
      if (test.past)
        EXPECT_GT(text->x, reach) << label;
      else
        EXPECT_DOUBLE_EQ(text->x, 8400) << label;
    }
    for (const char* label : {"STEP-1", "STEP-2"}) {
      ASSERT_NE(Text(c, label), nullptr) << label;
      EXPECT_DOUBLE_EQ(Text(c, label)->x, 8400) << label;
    }
  }
}

}  // namespace
}  // namespace girvane
