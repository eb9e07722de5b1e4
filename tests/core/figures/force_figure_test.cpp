#include "figures/force_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/figures/chart_fixture.h"
#include "core/figures/texts_apart.h"
#include "model/model_counts.h"

namespace girvane {
namespace {

using testing::Charted;
using testing::KeepCurrent;
using testing::TextOf;
using testing::TextsOf;

// Ratio 1: a 20000 x 20000 window; the plot runs from x 3000 to 19600 and
// from y 1400 to 17400, the text height is 320. The girder is 20 m long
// (sx = 830) and the moment axis runs from -5000 at the top to 10000 at
// the bottom (sy = 16000 / 15000).
constexpr double L = 3000, R = 19600, B = 1400, T = 17400;
constexpr double Sx = 830;
constexpr double Sy = 16000.0 / 15000;

double Xm(double x) {
  return L + x * Sx;
}
double Ym(double m) {
  return T - (m + 5000) * Sy;
}

// Three steps of two 10 m elements over two 10 m members; every layer but
// the force lines switched off.
DataSet TwoElements() {
  DataSet ds = Charted(3, 2);
  ds.MemberCount = 2;
  ds.Members.assign(3, MemberRecord{});
  ds.Members[0] = {.Kind = 2, .Length = 10, .XStart = 0, .XEnd = 10};
  ds.Members[1] = {.Kind = 2, .Length = 10, .XStart = 10, .XEnd = 20};
  KeepCurrent(ds);
  ds.FigForceScaleX = {
      .Auto = 1, .AutoMin = 0, .AutoMax = 20, .AutoStep = 20, .Min = 0, .Max = 20, .Step = 20};
  ds.FigForceScaleM = {.Auto = 1, .AutoMin = -5000, .AutoMax = 10000, .AutoStep = 5000};
  ds.FigForceScaleS = {.Auto = 0, .Min = -200, .Max = 200, .Step = 100};
  ds.FigForceShowGirder = ds.FigForceShowSectDim = ds.FigForceShowNode = 0;
  for (std::size_t s = 0; s < 3; ++s) {
    const double k = static_cast<double>(s + 1);
    ds.StepElemForces(s, 0) = {.X1 = 0, .X2 = 10, .M1 = 0, .M2 = 2000 * k, .S1 = 100, .S2 = 100};
    ds.StepElemForces(s, 1) = {
        .X1 = 10, .X2 = 20, .M1 = 2000 * k, .M2 = 0, .S1 = -50 * k, .S2 = -50 * k};
    ds.StepData[s].Name = "STEP-" + std::to_string(s + 1);
  }
  ds.StepData[2].Feed = 12.5;
  return ds;
}

// Lines of the force diagram in drawing order: the polylines of the steps
// taken apart into their lines.
std::vector<CanvasLine> ForceLines(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasItem& item : c.items()) {
    if (item.kind != CanvasItemKind::Polyline) continue;
    const CanvasPolyline& l = c.polylines()[item.index];
    EXPECT_EQ(l.pen, (CanvasPen{Black, 0.0, PenSolid}));
    for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
      found.push_back({l.points[i].x, l.points[i].y, l.points[i + 1].x, l.points[i + 1].y, l.pen});
  }
  return found;
}

// The number of connected lines the diagram is drawn in.
std::size_t PolylineCount(const Canvas& c) {
  return c.polylines().size();
}

void ExpectLine(const CanvasLine& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.x1, x1, 1e-9);
  EXPECT_NEAR(l.y1, y1, 1e-9);
  EXPECT_NEAR(l.x2, x2, 1e-9);
  EXPECT_NEAR(l.y2, y2, 1e-9);
}

TEST(DrawGraphForce, MomentAxisDownwardWithSaggingBelowZero) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  DataSet ds = TwoElements();
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_TRUE(c.finished());
  EXPECT_EQ(c.pageWidth(), 11520);
  EXPECT_EQ(c.windowHeight(), -20000);
  const CanvasText* top = TextOf(c, "-5000 ");
  const CanvasText* bottom = TextOf(c, "10000 ");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_NEAR(top->y, T + 160, 1e-6);
  EXPECT_NEAR(bottom->y, B + 160, 1e-6);
  // The horizontal axis has its lines and numbers at 0 and 20 m only.
  EXPECT_EQ(TextsOf(c, "0").size(), 1u);
  ASSERT_NE(TextOf(c, "20"), nullptr);
  EXPECT_NEAR(TextOf(c, "20")->x, R, 1e-6);
  EXPECT_NE(TextOf(c, "曲げモーメント[kN･m]"), nullptr);

  std::vector<CanvasLine> lines = ForceLines(c);
  ASSERT_EQ(lines.size(), 6u);  // two elements of each of three steps
  ExpectLine(lines[0], Xm(0), Ym(0), Xm(10), Ym(2000));
  ExpectLine(lines[5], Xm(10), Ym(6000), Xm(20), Ym(0));
  EXPECT_LT(lines[5].y1, Ym(0));  // a sagging moment lies below the zero line
}

TEST(DrawGraphForce, ShearJumpsAtTheNodes) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  DataSet ds = TwoElements();
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceShear, 1, 1));
  EXPECT_NE(TextOf(c, "せん断力[kN]"), nullptr);
  const double sy = 16000.0 / 400;
  auto ys = [&](double s) { return T - (s + 200) * sy; };
  std::vector<CanvasLine> lines = ForceLines(c);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(PolylineCount(c), 1u);
  ExpectLine(lines[0], Xm(0), ys(100), Xm(10), ys(100));
  ExpectLine(lines[1], Xm(10), ys(100), Xm(10), ys(-50));  // from the previous end
  ExpectLine(lines[2], Xm(10), ys(-50), Xm(20), ys(-50));
}

// Element ends that differ only in the last digits are one node; a moment
// line breaks where two elements do not meet, with no line across the gap.
TEST(DrawGraphForce, StepLinesJoinAtCommonNodesAndBreakAtGaps) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  ds.StepElemForces(0, 1).M1 = 2000 * (1 + 1e-13);  // the same node, rounded apart
  ds.StepElemForces(1, 1).X1 = 11;                  // a gap of 1 m
  ds.StepElemForces(2, 1).M1 = 5000;                // a jump of 1000
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_EQ(PolylineCount(c), 1u + 2u + 2u);
  std::vector<CanvasLine> lines = ForceLines(c);
  ASSERT_EQ(lines.size(), 6u);
  ExpectLine(lines[0], Xm(0), Ym(0), Xm(10), Ym(2000));
  ExpectLine(lines[1], Xm(10), Ym(2000), Xm(20), Ym(0));
  ExpectLine(lines[3], Xm(11), Ym(4000), Xm(20), Ym(0));
  ExpectLine(lines[5], Xm(10), Ym(5000), Xm(20), Ym(0));

  // Shear lines stay one line a step; a start that meets the previous end
  // adds no point.
  Canvas shear(metrics);
  ASSERT_TRUE(DrawGraphForce(shear, ds, ForceShear, 1, 1));
  ds.StepElemForces(0, 1).S1 = 100;
  Canvas even(metrics);
  ASSERT_TRUE(DrawGraphForce(even, ds, ForceShear, 1, 1));
  ASSERT_EQ(even.polylines().size(), 1u);
  EXPECT_EQ(even.polylines()[0].points.size(), 3u);
  EXPECT_EQ(shear.polylines()[0].points.size(), 4u);
}

TEST(DrawGraphForce, OneStepDrawsItsLinesUnderItsLabel) {
  FixedTextMetrics metrics;
  struct Case {
    Byte oneStep;
    Long step;
    std::size_t lines;
    const char* label;
  } cases[] = {
      {0, 3, 6, nullptr},  // all steps: the step number is not read
      {1, 0, 6, nullptr},  // no step chosen yet: all steps, no label
      {1, 3, 2, "STEP-3(12.500m)"},
      {1, 4, 0, nullptr},  // past the last step: nothing of any step
  };
  for (const Case& k : cases) {
    Canvas c(metrics);
    DataSet ds = TwoElements();
    ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, k.oneStep, k.step));
    std::vector<CanvasLine> lines = ForceLines(c);
    EXPECT_EQ(lines.size(), k.lines) << k.step;
    int labels = 0;
    for (const CanvasText& t : c.texts())
      if (t.text.starts_with("STEP")) ++labels;
    EXPECT_EQ(labels, k.label != nullptr ? 1 : 0) << k.step;
    if (k.label == nullptr) continue;
    ExpectLine(lines[0], Xm(0), Ym(0), Xm(10), Ym(6000));
    const CanvasText* label = TextOf(c, k.label);
    ASSERT_NE(label, nullptr);
    // 11 points of the control (the page stands in): 11 x 20000 / 8640 x 20.
    const double s = 11 * 20000.0 / 8640 * 20;
    EXPECT_NEAR(label->fontSize, s, 1e-6);
    EXPECT_NEAR(label->x, R - s, 1e-6);
    EXPECT_NEAR(label->y, T - s, 1e-6);
    EXPECT_EQ(label->align, AlignEnd);
  }
}

// A section boundary under the step's label at its place: the label keeps
// its corner in two lines, its feed under its name, clear of the boundary;
// the text size the drawing leaves is the strip's, as before.
TEST(DrawGraphForce, TheStepLabelLeavesTheSectionBoundaries) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  ds.SectionCount = 2;
  ds.Sections.assign(3, SectionRecord{});
  ds.Sections[0] = {.Name = "G1", .Kind = 2, .Length = 17, .XStart = 0, .XEnd = 17};
  ds.Sections[1] = {.Name = "G2", .Kind = 2, .Length = 3, .XStart = 17, .XEnd = 20};
  ds.FigForceShowSectDim = 1;
  KeepCurrent(ds);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 1, 3));
  const double s = 11 * 20000.0 / 8640 * 20;
  const CanvasText* name = TextOf(c, "STEP-3");
  const CanvasText* feed = TextOf(c, "(12.500m)");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(feed, nullptr);
  EXPECT_EQ(TextOf(c, "STEP-3(12.500m)"), nullptr);
  EXPECT_NEAR(name->x, R - s, 1e-6);
  EXPECT_NEAR(name->y, T - s, 1e-6);
  EXPECT_NEAR(feed->x, R - s, 1e-6);
  EXPECT_NEAR(name->y - feed->y, 1.05 * s, 1e-6);
  EXPECT_EQ(feed->align, AlignEnd);
  // Half an em a byte, 0.75 of a unit along x: the feed starts right of
  // the boundary at 17 m.
  EXPECT_GT(feed->x - 9 * 0.5 * s * 0.75, Xm(17));
  EXPECT_DOUBLE_EQ(c.fontSize(), 320);

  // Without the strip the label stands whole at its place and its size is
  // left.
  ds.FigForceShowSectDim = 0;
  Canvas bare(metrics);
  ASSERT_TRUE(DrawGraphForce(bare, ds, ForceMoment, 1, 3));
  ASSERT_NE(TextOf(bare, "STEP-3(12.500m)"), nullptr);
  EXPECT_NEAR(bare.fontSize(), s, 1e-6);
}

void SetList(std::vector<ResistFigPoint>& list, Long& count, std::vector<ResistFigPoint> points) {
  count = static_cast<Long>(points.size());
  list = std::move(points);
}

std::vector<CanvasLine> Curves(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 20 || l.pen.width == 40) found.push_back(l);
  return found;
}

TEST(DrawGraphForce, LinesFollowStepAfterStepOverManySteps) {
  FixedTextMetrics metrics;
  DataSet ds = Charted(70, 3);
  KeepCurrent(ds);
  ds.FigForceScaleX = {.Auto = 1, .Min = 0, .Max = 30, .Step = 30};
  ds.FigForceScaleS = {.Auto = 0, .Min = -1000, .Max = 1000, .Step = 500};
  ds.FigForceShowGirder = ds.FigForceShowSectDim = ds.FigForceShowNode = 0;
  ds.StepElemCounts[5] = 2;  // a step with fewer elements
  for (std::size_t s = 0; s < 70; ++s)
    for (std::size_t e = 0; e < 3; ++e) {
      const double x = 10.0 * static_cast<double>(e);
      const double v = static_cast<double>(s) + 0.1 * static_cast<double>(e);
      ds.StepElemForces(s, e) = {.X1 = x, .X2 = x + 10, .S1 = v, .S2 = v};
    }
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceShear, 0, 0));
  // Each step: its element lines with a jump before every element but the
  // first, steps in order, one polyline a step.
  const double sx = 16600.0 / 30, sy = 16000.0 / 2000;
  auto y = [&](double v) { return T - (v + 1000) * sy; };
  std::vector<CanvasLine> lines = ForceLines(c);
  ASSERT_EQ(lines.size(), 69u * 5u + 3u);
  EXPECT_EQ(PolylineCount(c), 70u);
  std::size_t i = 0;
  for (std::size_t s = 0; s < 70; ++s) {
    const std::size_t elements = s == 5 ? 2 : 3;
    for (std::size_t e = 0; e < elements; ++e) {
      const double v = static_cast<double>(s) + 0.1 * static_cast<double>(e);
      if (e > 0) ExpectLine(lines[i++], L + 10.0 * e * sx, y(v - 0.1), L + 10.0 * e * sx, y(v));
      ExpectLine(lines[i++], L + 10.0 * e * sx, y(v), L + 10.0 * (e + 1) * sx, y(v));
    }
  }
}

TEST(DrawGraphForce, ResistingCurvesBreakAtMissingValuesAndShowFailures) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  ds.SectCheckCounts[0] = ds.SectCheckCounts[1] = ModelCountsOf(ds);
  ds.CalcDone[2] = ds.CalcDone[3] = 1;
  ds.FigForceShowResist = ds.FigForceShowResistReinf = 1;
  // Before reinforcement: passing, passing, missing, failing, passing.
  SetList(ds.ResistFigMmax, ds.ResistFigMmaxCount,
          {{0, 8000, 1}, {5, 8000, 1}, {8, 0, 1}, {12, 7000, 0}, {20, 7000, 1}});
  SetList(ds.ResistFigMmin, ds.ResistFigMminCount, {{0, -4000, 1}});  // one point
  SetList(ds.ResistFigMmaxReinf, ds.ResistFigMmaxReinfCount, {{0, 9000, 0}, {20, 9000, 1}});
  SetList(ds.ResistFigSmax, ds.ResistFigSmaxCount, {{0, 150, 1}, {20, 150, 1}});
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  std::vector<CanvasLine> curves = Curves(c);
  ASSERT_EQ(curves.size(), 3u);
  ExpectLine(curves[0], Xm(0), Ym(8000), Xm(5), Ym(8000));
  EXPECT_EQ(curves[0].pen.width, 20);
  EXPECT_EQ(curves[0].pen.color, MakeRgb(0, 0, 255));
  ExpectLine(curves[1], Xm(12), Ym(7000), Xm(20), Ym(7000));
  EXPECT_EQ(curves[1].pen.width, 40);  // failing to passing
  EXPECT_EQ(curves[1].pen.color, MakeRgb(255, 0, 0));
  EXPECT_EQ(curves[2].pen.width, 40);  // after reinforcement: rose
  EXPECT_EQ(curves[2].pen.color, MakeRgb(255, 0, 128));

  // The shear chart takes the shear lists.
  c.beginDrawing();
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceShear, 0, 0));
  ASSERT_EQ(Curves(c).size(), 1u);

  // Switched off, or made for other counts: no curves.
  ds.FigForceShowResistReinf = 0;
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_EQ(Curves(c).size(), 2u);
  ds.SectCheckCounts[0].SectionCount += 1;
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_TRUE(Curves(c).empty());
}

// The texts a force curve crosses: each text's ink against the diagram's
// connected lines alone.
std::vector<std::string> TextsCrossedByCurves(const Canvas& c) {
  Canvas curves(c.metrics());
  curves.setLogicalWindow(c.windowLeft(), c.windowWidth(), c.windowTop(), c.windowHeight());
  curves.setPageSize(c.pageWidth(), c.pageHeight());
  curves.beginDrawing();
  for (const CanvasPolyline& l : c.polylines()) curves.drawPolyline(l.points);
  const FreeRoom room(curves);
  std::vector<std::string> found;
  for (const CanvasText& t : c.texts())
    if (t.angle == 0 && !room.clear(testing::DrawnBox(c, t), 0)) found.push_back(t.text);
  return found;
}

// Short sections with long names beside long ones whose names take the rows
// above the strip, under curves that run close under the plot's top edge
// (hogging moments) and down from there: a name takes no row a curve
// crosses, in the plot or above it; it stands whole elsewhere, cut, or is
// left out.
TEST(DrawGraphForce, SectionNamesTakeNoRowACurveCrosses) {
  FixedTextMetrics metrics;
  auto full = [](int n, const char* last) {
    std::string name;
    for (int i = 1; i < n; ++i) name += "断";
    return name + last;
  };
  for (const double hogging : {-4500.0, -2500.0}) {
    SCOPED_TRACE(hogging);
    DataSet ds = TwoElements();
    for (std::size_t s = 0; s < 3; ++s) {
      const double k = static_cast<double>(s + 1) / 3;
      ds.StepElemForces(s, 0) = {.X1 = 0, .X2 = 10, .M1 = 0, .M2 = hogging * k};
      ds.StepElemForces(s, 1) = {.X1 = 10, .X2 = 20, .M1 = hogging * k, .M2 = hogging};
    }
    ds.SectionCount = 5;
    ds.Sections.assign(6, SectionRecord{});
    const std::vector<std::pair<double, std::string>> sections = {{8, full(30, "１")},
                                                                  {1, full(36, "２")},
                                                                  {1, full(40, "３")},
                                                                  {9, full(34, "４")},
                                                                  {1, full(32, "５")}};
    double x = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
      ds.Sections[i] = {.Name = sections[i].second,
                        .Kind = 2,
                        .Length = sections[i].first,
                        .XStart = x,
                        .XEnd = x + sections[i].first};
      x += sections[i].first;
    }
    ds.FigForceShowSectDim = 1;
    KeepCurrent(ds);
    Canvas c(metrics);
    ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
    EXPECT_EQ(TextsCrossedByCurves(c), std::vector<std::string>());
    EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
  }
}

TEST(DrawGraphForce, RatioSetsThePageAndTheTextHeight) {
  FixedTextMetrics metrics;
  struct Case {
    double ratio;
    double stored;
    double pageWidth;
    double height;
  } cases[] = {{0, 1, 11520, 20000}, {-3, 1, 11520, 20000}, {2, 2, 23040, 10000}};
  for (const Case& k : cases) {
    DataSet ds = TwoElements();
    ds.FigForceRatioH = k.ratio;
    Canvas c(metrics);
    ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
    EXPECT_EQ(ds.FigForceRatioH, k.stored);
    EXPECT_EQ(c.pageWidth(), k.pageWidth);  // 8 or 16 inches
    EXPECT_EQ(c.windowWidth(), 20000);
    EXPECT_EQ(c.windowHeight(), -k.height);
    ASSERT_NE(TextOf(c, "0 "), nullptr);
    EXPECT_NEAR(TextOf(c, "0 ")->fontSize, 0.016 * k.height, 1e-6);
  }
}

TEST(DrawGraphForce, EnglishTitles) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  ds.PrtEnglish = 1;
  Canvas c(metrics);
  DrawGraphForce(c, ds, ForceMoment, 0, 0);
  EXPECT_NE(TextOf(c, "Bend moment[kN･m]"), nullptr);
  DrawGraphForce(c, ds, ForceShear, 0, 0);
  EXPECT_NE(TextOf(c, "Shear force[kN]"), nullptr);
  EXPECT_EQ(TextOf(c, "せん断力[kN]"), nullptr);
}

TEST(DrawGraphForce, RefusedWithoutStatusAndStaleWhenTheInputChanged) {
  FixedTextMetrics metrics;
  for (int which = 0; which < 2; ++which) {
    DataSet ds = TwoElements();
    (which == 0 ? ds.OutputStatus[2] : ds.CalcDone[1]) = 0;
    Canvas c(metrics);
    c.drawLine(0, 0, 1, 1);
    const auto revision = c.revision();
    EXPECT_FALSE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
    EXPECT_EQ(c.revision(), revision);
    EXPECT_EQ(c.lines().size(), 1u);
  }
  DataSet ds = TwoElements();
  ds.MemberCount = 1;  // edited since the forces were computed
  Canvas c(metrics);
  EXPECT_FALSE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_TRUE(c.finished());
  ASSERT_EQ(c.items().size(), 1u);
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_EQ(c.texts()[0].align, AlignCentre);
  EXPECT_NEAR(c.texts()[0].x, 10000, 1e-6);
}

TEST(DrawGraphForce, DegenerateForceRangeKeepsGirderAndStrip) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  ds.SectionCount = 1;
  ds.Sections.assign(2, SectionRecord{});
  ds.Sections[0] = {.Name = "G1", .Kind = 2, .Length = 20, .XStart = 0, .XEnd = 20};
  ds.FigForceShowGirder = ds.FigForceShowSectDim = ds.FigForceShowNode = 1;
  ds.FigForceShowResist = 1;
  // The forces and the check made for this one section.
  ds.ForceCounts = ds.SectCheckCounts[0] = ModelCountsOf(ds);
  SetList(ds.ResistFigMmax, ds.ResistFigMmaxCount, {{0, 8000, 1}, {5, 8000, 1}});
  // All moments zero: the calculated scale failed, manual with Max = Min.
  ds.FigForceScaleM = {.Auto = 0, .Min = 0, .Max = 0, .Step = 0};
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_EQ(TextOf(c, "0 "), nullptr);  // no axes
  EXPECT_TRUE(Curves(c).empty());
  EXPECT_NE(TextOf(c, "G1"), nullptr);  // the strip
  EXPECT_NE(TextOf(c, "20.000"), nullptr);
  // The girder outline at 0.92 H to 0.94 H, but no node marks.
  int girder = 0, marks = 0;
  for (const CanvasLine& l : c.lines()) {
    if (l.y1 == 18400 || l.y1 == 18800) ++girder;
    if (l.x1 == Xm(10) && l.x2 == Xm(10) && l.y1 != l.y2 && l.pen.style == PenSolid) ++marks;
  }
  EXPECT_GT(girder, 0);
  EXPECT_EQ(marks, 0);
  std::vector<CanvasLine> lines = ForceLines(c);
  for (const CanvasLine& l : lines) EXPECT_FALSE(l.x1 == Xm(0) && l.x2 == Xm(10) && l.y1 != l.y2);
}

TEST(DrawGraphForce, EveryLoopStaysInsideItsArray) {
  FixedTextMetrics metrics;
  DataSet ds = TwoElements();
  // Step 2 claims 50 elements; its model has them, its forces only three.
  ds.StepElems.resize(4, 51);
  ds.StepElemShapes.resize(4, 51);
  ds.StepElemCounts[1] = 50;
  ds.FigForceShowResist = 1;
  ds.SectCheckCounts[0] = ModelCountsOf(ds);
  ds.CalcDone[2] = 1;
  ds.ResistFigMmaxCount = 40;  // more points than the list has
  ds.ResistFigMmax.assign(3, ResistFigPoint{.X = 1, .Value = 1, .Flag = 1});
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphForce(c, ds, ForceMoment, 0, 0));
  EXPECT_EQ(ForceLines(c).size(), 2u + 3u + 2u);
  EXPECT_EQ(Curves(c).size(), 2u);
}

}  // namespace
}  // namespace girvane
