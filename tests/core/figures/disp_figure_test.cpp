#include "figures/disp_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/figures/chart_fixture.h"
#include "core/figures/texts_apart.h"

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

using testing::Charted;
using testing::TextOf;

// Ratio 1: 13333.33 x 10000; plot x 1600..12933.33, y 800..9000. Launch
// amounts 0..10 m, heights -1000..500 mm (a range of 1500 mm: five places).
constexpr double W = 40000.0 / 3;
constexpr double L = 0.12 * W, R = 0.97 * W, B = 800, T = 9000;
constexpr double Sx = (R - L) / 10;
constexpr double Sy = 8200.0 / 1500;
// One point of the control's height (the page stands in: 8640 twips).
constexpr double P = 10000 / (8640.0 / 20);

double Px(double amount) {
  return L + amount * Sx;
}
double Py(double mm) {
  return B + (mm + 1000) * Sy;
}

// Four steps of 2.5 m; four piers from a start at 100 m: at the axis's
// left end, in the middle, near the right end and beyond it.
DataSet Tips() {
  DataSet ds = Charted(4, 1, 4, 0);
  ds.FigDispScaleX = {.Auto = 0, .Min = 0, .Max = 10, .Step = 5};
  ds.FigDispScaleY = {.Auto = 1, .AutoMin = -1000, .AutoMax = 500, .AutoStep = 500};
  ds.StepStart = 100;
  const double ground[] = {100, 105, 109, 112};
  ds.FixedSupports.assign(5, FixedSupportRecord{});
  for (std::size_t i = 0; i < 4; ++i) {
    ds.FixSupportNames[i] = {"P" + std::to_string(i + 1), ground[i]};
    ds.FixedSupports[i].Height = 0.2;
    ds.TipReachData[i] = {.TipHeight = 0.1234, .SupportHeight = 0.2, .Diff = -0.0766};
  }
  for (std::size_t s = 0; s < 4; ++s) ds.TipHeightData(s, 0) = -0.1 * static_cast<double>(s);
  return ds;
}

std::vector<CanvasLine> RedLines(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.color == MakeRgb(255, 0, 0)) found.push_back(l);
  return found;
}

std::vector<CanvasLine> PierLines(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenDot) found.push_back(l);
  return found;
}

TEST(DrawGraphDisp, PiersWithTheirNotesRightOrLeftOfTheLine) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_NE(TextOf(c, "送り量[m]"), nullptr);
  EXPECT_NE(TextOf(c, "高さ[mm]"), nullptr);
  // The pier at the axis's left end is left out; the one beyond the right
  // end is drawn outside the plot.
  EXPECT_EQ(TextOf(c, "P1"), nullptr);
  std::vector<CanvasLine> piers = PierLines(c);
  ASSERT_EQ(piers.size(), 3u);
  const double px[] = {Px(5), Px(9), Px(12)};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(piers[i].x1, px[i], 1e-6);
    EXPECT_NEAR(piers[i].y1, B, 1e-6);
    EXPECT_NEAR(piers[i].y2, T, 1e-6);
    EXPECT_EQ(piers[i].pen.width, 0);
  }
  EXPECT_GT(px[2], R);

  // The hollow triangle hangs from the pier's top at 200 mm.
  ASSERT_EQ(c.polygons().size(), 3u);
  const CanvasPolygon& triangle = c.polygons()[0];
  EXPECT_EQ(triangle.fill.style, FillNone);
  EXPECT_EQ(triangle.pen.color, Black);
  ASSERT_EQ(triangle.points.size(), 3u);
  EXPECT_NEAR(triangle.points[0].x, Px(5), 1e-6);
  EXPECT_NEAR(triangle.points[0].y, Py(200), 1e-6);
  EXPECT_NEAR(triangle.points[1].x, Px(5) - 7 * P / 0.866, 1e-6);
  EXPECT_NEAR(triangle.points[1].y, Py(200) - 14 * P, 1e-6);
  EXPECT_NEAR(triangle.points[2].x, Px(5) + 7 * P / 0.866, 1e-6);

  const CanvasText* name = TextOf(c, "P2");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->x, Px(5) + 14 * P / 0.866, 1e-6);
  EXPECT_NEAR(name->y, Py(200) - 51, 1e-6);
  EXPECT_EQ(name->fontName, "ＭＳ Ｐゴシック");
  EXPECT_DOUBLE_EQ(name->fontSize, 170);

  // 1500 mm of range: five places. 123.4 mm gives "  123", -76.6 "  -77".
  std::vector<const CanvasText*> notes;
  for (const CanvasText& t : c.texts())
    if (t.fontName == "ＭＳ ゴシック") notes.push_back(&t);
  // The pier beyond the right end stands off the page (at 15200 of 13333):
  // its line and triangle are drawn, but it has no texts to show.
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(TextOf(c, "P4"), nullptr);
  EXPECT_EQ(notes[0]->text, "先端高さ：  123mm");
  EXPECT_EQ(notes[1]->text, "橋脚高さ：  200mm");
  EXPECT_EQ(notes[2]->text, "　 差 　：  -77mm");
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(notes[static_cast<std::size_t>(k)]->x, Px(5), 1e-6);
    EXPECT_NEAR(notes[static_cast<std::size_t>(k)]->y, T - 51 - 170 * k, 1e-6);
    EXPECT_DOUBLE_EQ(notes[static_cast<std::size_t>(k)]->fontSize, 170);
  }
  // The sample note is 8 em of 170 = 1360 wide: from 9 m it would reach
  // past the plot's right edge, so those notes end at the line.
  EXPECT_EQ(notes[0]->align, AlignStart);
  EXPECT_EQ(notes[3]->align, AlignEnd);
  EXPECT_EQ(c.fontName(), "ＭＳ Ｐゴシック");

  // The curve comes last, on top: step to step, in red.
  std::vector<CanvasLine> curve = RedLines(c);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_NEAR(curve[0].x1, Px(0), 1e-6);
  EXPECT_NEAR(curve[0].y1, Py(0), 1e-6);
  EXPECT_NEAR(curve[2].x2, Px(7.5), 1e-6);
  EXPECT_NEAR(curve[2].y2, Py(-300), 1e-6);
  EXPECT_EQ(curve[0].pen.width, 10);
  EXPECT_EQ(c.items().back().kind, CanvasItemKind::Line);
}

// Piers whose tops lie above or below a scale narrower than their heights:
// their names stand at their lines inside the plot, from the top edge down
// or from the bottom edge up, never past the frame.
TEST(DrawGraphDisp, NamesOfPiersBeyondTheScaleStandInsideThePlot) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.FixedSupports[1].Height = 2.0;   // above 500 mm
  ds.FixedSupports[2].Height = -3.0;  // below -1000 mm
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  const double side = 14 * P / 0.866;
  const CanvasText* high = TextOf(c, "P2");
  const CanvasText* low = TextOf(c, "P3");
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  c.setFontName("ＭＳ Ｐゴシック");
  c.setFontSize(170);
  const double line = c.textHeight("A");
  EXPECT_NEAR(std::abs(high->x - Px(5)), side, 1e-6);
  EXPECT_LE(high->y, T);
  EXPECT_GE(high->y - line, B);
  EXPECT_NEAR(std::abs(low->x - Px(9)), side, 1e-6);
  EXPECT_LE(low->y, T);
  EXPECT_GE(low->y - line, B - 1e-6);
  EXPECT_LT(low->y, B + 3 * line);
  // Their tops lie off the scale: no triangle of theirs stands over the
  // axis's numbers; the pier beyond the right end keeps its own.
  ASSERT_EQ(c.polygons().size(), 1u);
  EXPECT_NEAR(c.polygons()[0].points[0].x, Px(12), 1e-6);
}

// A pier whose top stands less than the triangle's height above the plot's
// bottom edge: the tip of its triangle, cut at the edge.
TEST(DrawGraphDisp, ATriangleNearTheBottomIsCutAtTheFrame) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.FixedSupports[1].Height = -0.99;  // 10 mm above the bottom edge
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  ASSERT_EQ(c.polygons().size(), 3u);
  const CanvasPolygon& cut = c.polygons()[0];
  ASSERT_EQ(cut.points.size(), 3u);
  const double depth = Py(-990) - B;
  EXPECT_LT(depth, 14 * P);
  EXPECT_NEAR(cut.points[0].y, Py(-990), 1e-6);
  EXPECT_NEAR(cut.points[1].y, B, 1e-6);
  EXPECT_NEAR(cut.points[2].x - cut.points[1].x, depth / 0.866, 1e-6);
  // The whole triangle of a pier higher up.
  EXPECT_NEAR(c.polygons()[1].points[0].y - c.polygons()[1].points[1].y, 14 * P, 1e-6);
}

// Piers so close together along the plot (a fifth of a metre, 226 units
// apart, each note 1360 wide) that no pier's notes find room beside its own
// line: those with no clear room anywhere in the plot are left out, each
// pier's three lines together or none of them, and none lies on another
// text or across a pier's line; the piers at the ends keep theirs.
TEST(DrawGraphDisp, NotesWithNoClearRoomAreLeftOutNotDrawnOver) {
  FixedTextMetrics metrics(kLowLines);
  constexpr int Piers = 40;
  DataSet ds = Charted(4, 1, Piers, 0);
  ds.FigDispScaleX = {.Auto = 0, .Min = 0, .Max = 10, .Step = 5};
  ds.FigDispScaleY = {.Auto = 1, .AutoMin = -1000, .AutoMax = 500, .AutoStep = 500};
  ds.StepStart = 100;
  ds.FixedSupports.assign(Piers + 1, FixedSupportRecord{});
  for (std::size_t i = 0; i < Piers; ++i) {
    ds.FixSupportNames[i] = {"P" + std::to_string(i + 1), 101 + 0.2 * static_cast<double>(i)};
    ds.FixedSupports[i].Height = 0.2;
    ds.TipReachData[i] = {.TipHeight = 0.1234, .SupportHeight = 0.2, .Diff = -0.0766};
  }
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
  EXPECT_EQ(testing::TextsCrossed(c), std::vector<std::string>());
  std::size_t notes = 0;
  for (const CanvasText& t : c.texts()) notes += t.fontName == "ＭＳ ゴシック" ? 1 : 0;
  EXPECT_EQ(notes % 3, 0u);
  EXPECT_GE(notes, 6u);
  EXPECT_LT(notes, 3u * Piers);
}

TEST(DrawGraphDisp, NoteValuesKeepTheirSignAndAreNeverCut) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.TipReachData[1] = {.TipHeight = 123.456, .SupportHeight = -0.0005, .Diff = -1.2};
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_NE(TextOf(c, "先端高さ：123456mm"), nullptr);
  EXPECT_NE(TextOf(c, "橋脚高さ：   -1mm"), nullptr);  // -0.5 mm rounds away from zero
  EXPECT_NE(TextOf(c, "　 差 　：-1200mm"), nullptr);
}

TEST(DrawGraphDisp, NoteFieldsByHeightRange) {
  struct Case {
    double range;
    const char* field;
  } cases[] = {{9.99, "@@"},      {10, "@@@"},        {99.9, "@@@"},
               {100, "@@@@"},     {1500, "@@@@@"},    {9999, "@@@@@"},
               {10000, "@@@@@@"}, {100000, "@@@@@@"}, {100000.5, ""}};
  for (const Case& k : cases) EXPECT_STREQ(DispNoteField(k.range), k.field) << k.range;
}

TEST(DrawGraphDisp, NotesOffLeavesAxesAndCurve) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.FigDispShowNote = 0;
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_TRUE(c.polygons().empty());
  EXPECT_TRUE(PierLines(c).empty());
  EXPECT_EQ(TextOf(c, "P2"), nullptr);
  EXPECT_EQ(RedLines(c).size(), 3u);
  EXPECT_NE(TextOf(c, "高さ[mm]"), nullptr);
}

TEST(DrawGraphDisp, OneStepShowsAxesAndPiersButNoCurve) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.StepCount = 1;
  testing::KeepCurrent(ds);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_TRUE(RedLines(c).empty());
  EXPECT_EQ(PierLines(c).size(), 3u);
  EXPECT_NE(TextOf(c, "高さ[mm]"), nullptr);
  // The calculation leaves a single step's scale manual with Max = Min: an
  // empty figure.
  ds.FigDispScaleY = {.Auto = 0, .Min = -100, .Max = -100, .Step = 0};
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_TRUE(c.items().empty());
}

TEST(DrawGraphDisp, CurveIsNotClippedToANarrowScale) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.FigDispScaleX = {.Auto = 0, .Min = 0, .Max = 5, .Step = 1};
  ds.FigDispScaleY = {.Auto = 0, .Min = -100, .Max = 0, .Step = 50};
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  std::vector<CanvasLine> curve = RedLines(c);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_GT(curve[2].x2, R);
  EXPECT_LT(curve[2].y2, B);
}

TEST(DrawGraphDisp, WiderPageKeepsHeightsTextsAndSymbol) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.FigDispRatioH = 2;
  ds.FigDispRatioSpare = 0;
  ds.TabDispFmtAmount.clear();
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_NEAR(c.windowWidth(), 2 * W, 1e-6);
  EXPECT_EQ(c.pageWidth(), 23040);
  EXPECT_EQ(c.windowHeight(), -10000);
  EXPECT_EQ(ds.FigDispRatioSpare, 1.0);
  EXPECT_EQ(ds.TabDispFmtAmount, "0.0000");
  ASSERT_FALSE(c.polygons().empty());
  const CanvasPolygon& triangle = c.polygons()[0];
  EXPECT_NEAR(triangle.points[0].y - triangle.points[1].y, 14 * P, 1e-6);
  EXPECT_NEAR(triangle.points[2].x - triangle.points[1].x, 14 * P / 0.866, 1e-6);
  EXPECT_DOUBLE_EQ(TextOf(c, "P2")->fontSize, 170);
}

TEST(DrawGraphDisp, RefusedWithoutStatusAndStaleWhenTheInputChanged) {
  FixedTextMetrics metrics(kLowLines);
  for (int which = 0; which < 2; ++which) {
    DataSet ds = Tips();
    (which == 0 ? ds.OutputStatus[4] : ds.CalcDone[1]) = 0;
    Canvas c(metrics);
    EXPECT_FALSE(DrawGraphDisp(c, ds));
    EXPECT_EQ(c.revision(), 0u);
  }
  DataSet ds = Tips();
  ds.SupportCount = 5;
  Canvas c(metrics);
  EXPECT_FALSE(DrawGraphDisp(c, ds));
  ASSERT_EQ(c.items().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
}

TEST(DrawGraphDisp, PiersBeyondTheStepResultsAreNotRead) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Tips();
  ds.TipReachData.resize(2);  // results for the first two piers only
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphDisp(c, ds));
  EXPECT_EQ(PierLines(c).size(), 1u);
  EXPECT_NE(TextOf(c, "P2"), nullptr);
  EXPECT_EQ(TextOf(c, "P3"), nullptr);
}

}  // namespace
}  // namespace girvane
