#include "figures/react_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/figures/chart_fixture.h"
#include "core/figures/texts_apart.h"
#include "figures/figure_caption.h"

namespace girvane {
namespace {

using testing::Charted;
using testing::TextOf;

// Ratio 1: 13333.33 x 10000; plot x 1600..12000, y 800..9000; text 160.
// Launch amounts 0..20 m (sx = 520), reactions -100..300 kN (sy = 20.5).
constexpr double L = 1600, B = 800, T = 9000, H = 160;
constexpr double LegendLeft = 0.91 * (40000.0 / 3);

DataSet Reactions(int steps, int fixed = 2, int moving = 1) {
  DataSet ds = Charted(steps, 1, fixed, moving);
  ds.FigReactScaleX = {.Auto = 1, .AutoMin = 0, .AutoMax = 20, .AutoStep = 5};
  ds.FigReactScaleY = {.Auto = 0, .Min = -100, .Max = 300, .Step = 100};
  return ds;
}

void Act(DataSet& ds, int step, int support, double reaction) {
  ds.StepReactData(static_cast<std::size_t>(step), static_cast<std::size_t>(support)) =
      SupportReactRecord{.Acting = 1, .Reaction = reaction};
}

// Short legend lines and curve segments: everything drawn with a coloured
// or a wide pen, outside the grid and the legend box.
std::vector<CanvasLine> Curves(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 15) found.push_back(l);
  return found;
}

std::vector<CanvasLine> LegendMarks(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && l.y1 == l.y2 && std::abs(l.x1 - (LegendLeft + 0.2 * H)) < 1e-6)
      found.push_back(l);
  return found;
}

// The legend box's top side: the thin black line along the band's top that
// reaches furthest right.
const CanvasLine* LegendTop(const Canvas& c) {
  const CanvasLine* top = nullptr;
  for (const CanvasLine& l : c.lines())
    if (l.pen.color == Black && l.pen.width == 0 && l.y1 == T && l.y2 == T &&
        (top == nullptr || l.x2 > top->x2))
      top = &l;
  return top;
}

TEST(DrawGraphReact, ColoursByNumberWithCarriagesAfterPiers) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(2, 14, 1);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  std::vector<CanvasLine> marks = LegendMarks(c);
  ASSERT_EQ(marks.size(), 15u);
  EXPECT_EQ(marks[0].pen.color, MakeRgb(0, 0, 0));
  EXPECT_EQ(marks[1].pen.color, MakeRgb(0, 0, 255));
  EXPECT_EQ(marks[13].pen.color, MakeRgb(0, 0, 0));    // the fourteenth pier
  EXPECT_EQ(marks[14].pen.color, MakeRgb(0, 0, 255));  // the carriage, number 14
  const CanvasText* carriage = TextOf(c, "C1");
  ASSERT_NE(carriage, nullptr);
  EXPECT_EQ(carriage->color, MakeRgb(0, 0, 255));
  EXPECT_EQ(TextOf(c, "P2")->color, MakeRgb(0, 0, 255));
  EXPECT_EQ(TextOf(c, "P1")->color, MakeRgb(0, 0, 0));
}

TEST(DrawGraphReact, LegendRowsAndAHiddenSupport) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(3);
  ds.ReactShowFlags[1][0] = 0;
  Act(ds, 0, 1, 50);
  Act(ds, 1, 1, 60);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_EQ(TextOf(c, "P2"), nullptr);
  EXPECT_TRUE(Curves(c).empty());
  const CanvasText* p1 = TextOf(c, "P1");
  const CanvasText* c1 = TextOf(c, "C1");
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(c1, nullptr);
  EXPECT_NEAR(p1->x, LegendLeft + 2 * H, 1e-6);
  EXPECT_NEAR(p1->y, T - 0.9 * H + 0.5 * H, 1e-6);
  EXPECT_EQ(p1->align, AlignStart);
  // The hidden support keeps its row: the carriage stands two rows lower.
  EXPECT_NEAR(c1->y, T - 0.9 * H - 2 * 1.4 * H + 0.5 * H, 1e-6);
  std::vector<CanvasLine> marks = LegendMarks(c);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[1].y1, T - 0.9 * H - 2 * 1.4 * H, 1e-6);
  EXPECT_NEAR(marks[1].x2, LegendLeft + 1.8 * H, 1e-6);
  EXPECT_EQ(marks[1].pen.color, MakeRgb(0, 255, 0));
  // The box keeps the full height of three rows: T - h (1.4 x 3 + 0.4).
  bool bottom = false;
  for (const CanvasLine& l : c.lines())
    if (l.y1 == l.y2 && std::abs(l.y1 - (T - H * 4.6)) < 1e-6 && std::abs(l.x2 - LegendLeft) < 1e-6)
      bottom = true;
  EXPECT_TRUE(bottom);
}

// Names wider than the legend: the box reaches further right, up to the
// page's edge, then left into the plot's place, which gives way to it, and
// a name wider still breaks into lines in it; every line inside the box and
// the box on the page. (A full-width character is 160 wide here, and the
// room in the legend as the figure lays it out is 480.)
TEST(DrawGraphReact, TheLegendGrowsForLongNames) {
  const double W = 40000.0 / 3;
  const double edge = W - 0.005 * W;
  std::string forty;
  for (int i = 0; i < 39; ++i) forty += "仮";
  forty += "１";
  struct Case {
    std::string name;
    double right;       // the box's right side; 0: the page's edge
    double plotRight;   // the plot's; 0: left of the box by 0.01 W
    std::size_t lines;  // of each name; 0: as many as it takes
  } cases[] = {
      {"P1", 0.97 * W, 0.9 * W, 1},
      {"ベント２", 0.91 * W + 2.2 * H + 4 * H, 0.9 * W, 1},
      {forty, 0, 0, 0},
  };
  FixedTextMetrics metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = Reactions(3);
    for (std::size_t g = 0; g < 2; ++g) ds.FixSupportNames[g].Name = c.name;
    ds.MoveSupportNames[0].Name = c.name;
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawGraphReact(canvas, ds));
    // The box: its top side is the thin black line at the top of the band
    // right of the plot.
    double left = 0, right = 0, bottom = T;
    for (const CanvasLine& l : canvas.lines()) {
      if (l.pen.color != Black || l.pen.width != 0) continue;
      if (l.y1 == T && l.y2 == T && l.x1 > 0.5 * W) left = l.x1, right = l.x2;
      if (l.x1 == l.x2 && l.x1 > 0.5 * W && l.x1 == right) bottom = std::min(l.y1, l.y2);
    }
    EXPECT_NEAR(right, c.right > 0 ? c.right : edge, 1e-6);
    const CanvasText* title = TextOf(canvas, "送り量[m]");
    ASSERT_NE(title, nullptr);
    const double plotRight = title->x + H;  // the title ends a text height left of it
    EXPECT_NEAR(plotRight, c.plotRight > 0 ? c.plotRight : left - 0.01 * W, 1e-6);
    EXPECT_GE(bottom - H, 0.0);  // the box with room for its last line on the page
    // Each support's lines, in order, make its name; none passes the box.
    std::vector<std::string> lines;
    for (const CanvasText& t : canvas.texts()) {
      if (t.x < left || t.x > right) continue;
      lines.push_back(t.text);
      EXPECT_LE(t.x + canvas.textWidth(t.text), right + 1e-6) << t.text;
      EXPECT_GE(t.y - H, bottom - 1e-6) << t.text;
    }
    ASSERT_EQ(lines.size() % 3, 0u);
    const std::size_t per = lines.size() / 3;
    if (c.lines > 0) {
      EXPECT_EQ(per, c.lines);
    } else {
      EXPECT_GT(per, 1u);
    }
    for (std::size_t g = 0; g < 3; ++g) {
      std::string whole;
      for (std::size_t k = 0; k < per; ++k) whole += lines[g * per + k];
      EXPECT_EQ(whole, c.name);
    }
  }
}

// A legend that reaches down past the plot passes the numbers below it:
// the plot ends half the last number's width and a gap left of the box,
// where a shorter legend leaves it the band's air of 0.01 W.
TEST(DrawGraphReact, ALegendPastThePlotsBottomKeepsClearOfTheLastNumber) {
  const double W = 40000.0 / 3;
  struct Case {
    int fixed;
    double air;  // between the plot and the box
  } cases[] = {
      {2, 0.01 * W},
      // 40 rows of 1.4 text heights: down past the bottom of the plot. Half
      // of "2000", 320 wide, and a quarter of the text's size.
      {39, 160 + 0.25 * H},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fixed);
    DataSet ds = Reactions(3, k.fixed, 1);
    ds.FigReactScaleX = {.Auto = 1, .AutoMin = 0, .AutoMax = 2000, .AutoStep = 500};
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawGraphReact(canvas, ds));
    const CanvasLine* top = LegendTop(canvas);
    ASSERT_NE(top, nullptr);
    const CanvasText* title = TextOf(canvas, "送り量[m]");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x + H, top->x1 - k.air, 1e-6);
  }
}

// Legends of many supports, short names and long: rows that would run past
// the page's bottom stand in further columns side by side. Every name on the
// page, inside the box and above the caption's strip, none over another or
// over a row's mark, each drawn whole or wrapped in order; where even the
// widest box cannot hold them all, whole rows are left out from the last.
TEST(DrawGraphReact, ManySupportsStandInColumnsAbovePagesBottom) {
  const double W = 40000.0 / 3;
  const auto shortName = [](std::size_t g) { return "P" + std::to_string(g + 1); };
  const auto longName = [](std::size_t g) { return "仮受けベント第" + std::to_string(g + 1); };
  const auto fortyName = [](std::size_t g) {
    std::string name;
    for (int i = 0; i < 36; ++i) name += "仮";
    return name + std::to_string(g + 1000);
  };
  struct Case {
    int supports;  // fixed ones; one carriage more
    std::string (*name)(std::size_t);
    bool all;      // every row holds its name
    bool columns;  // the rows need more than one column
  } cases[] = {
      {4, shortName, true, false},  {4, fortyName, true, false},  {39, shortName, true, true},
      {39, longName, true, true},   {79, shortName, true, true},  {79, longName, true, true},
      {199, shortName, true, true}, {199, longName, false, true}, {79, fortyName, false, true},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    const std::size_t count = static_cast<std::size_t>(k.supports) + 1;
    SCOPED_TRACE(k.name(0) + " x " + std::to_string(count));
    DataSet ds = Reactions(3, k.supports, 1);
    std::vector<std::string> names;
    for (std::size_t g = 0; g < count; ++g) names.push_back(k.name(g));
    for (std::size_t g = 0; g + 1 < count; ++g) ds.FixSupportNames[g].Name = names[g];
    ds.MoveSupportNames[0].Name = names.back();
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawGraphReact(canvas, ds));
    // Rows in one column keep to the page's bottom room; rows in columns
    // keep above the caption's strip as well.
    const double strip = k.columns ? FigureCaptionTop(canvas, FigureCaption{}) : 0.01 * 10000;
    ASSERT_GT(strip, 0.0);
    const CanvasLine* top = LegendTop(canvas);
    ASSERT_NE(top, nullptr);
    const double left = top->x1, right = top->x2;
    EXPECT_LE(right, W);
    EXPECT_LE(right - left, 0.6 * W + 1e-6);
    struct Box {
      double left, bottom, right, top;
    };
    std::vector<Box> boxes;
    std::string drawn;
    for (const CanvasText& t : canvas.texts()) {
      if (t.x < left) continue;
      drawn += t.text;
      const Box b{t.x, t.y - H, t.x + canvas.textWidth(t.text), t.y};
      EXPECT_LE(b.right, right + 1e-6) << t.text;
      EXPECT_LE(b.top, T) << t.text;
      EXPECT_GE(b.bottom, strip - 1e-6) << t.text;
      boxes.push_back(b);
    }
    const auto apart = [](const Box& a, const Box& b) {
      return a.right <= b.left + 1e-6 || b.right <= a.left + 1e-6 || a.top <= b.bottom + 1e-6 ||
             b.top <= a.bottom + 1e-6;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_TRUE(apart(boxes[i], boxes[j])) << i << " and " << j;
    for (const CanvasLine& l : canvas.lines()) {
      if (l.pen.width != 0 || l.y1 != l.y2 || l.x1 <= left || l.x2 >= right) continue;
      const Box mark{l.x1, l.y1, l.x2, l.y1};
      for (const Box& b : boxes)
        EXPECT_TRUE(b.top <= mark.bottom + 1e-6 || mark.top <= b.bottom + 1e-6 ||
                    b.right <= mark.left + 1e-6 || mark.right <= b.left + 1e-6);
    }
    // The lines drawn make the first names whole, one after another.
    std::string expected;
    std::size_t shown = 0;
    while (shown < count && expected.size() < drawn.size()) expected += names[shown++];
    EXPECT_EQ(drawn, expected);
    if (k.all) {
      EXPECT_EQ(shown, count);
    } else {
      EXPECT_LT(shown, count);
      EXPECT_GT(shown, count / 4);
    }
  }
}

// Legends of 20 to 40 supports with names of 30 to 40 characters, wrapped,
// widen the legend until the plot's right end comes to the page's middle,
// where the report's caption begins: the axis title under that end stands
// clear of the caption (or is left out), never over it, and the legend
// keeps above it. Lines as tall as a
// printing font's, which leave the title no row above the caption's strip.
TEST(DrawGraphReact, TheAxisTitleKeepsClearOfTheCaptionBesideAWideLegend) {
  FixedTextMetrics metrics(1.35);
  int nearTheMiddle = 0;
  for (const int supports : {20, 24, 30, 40})
    for (const int characters : {30, 36, 40}) {
      SCOPED_TRACE(std::to_string(supports) + " supports, " + std::to_string(characters));
      DataSet ds = Reactions(3, supports - 1, 1);
      auto name = [&](std::size_t g) {
        std::string text;
        for (int i = 0; i + 4 < characters; ++i) text += "仮";
        return text + std::to_string(g + 1000);
      };
      for (std::size_t g = 0; g + 1 < static_cast<std::size_t>(supports); ++g)
        ds.FixSupportNames[g].Name = name(g);
      ds.MoveSupportNames[0].Name = name(static_cast<std::size_t>(supports));
      Canvas canvas(metrics);
      ASSERT_TRUE(DrawGraphReact(canvas, ds));
      const CanvasLine* top = LegendTop(canvas);
      ASSERT_NE(top, nullptr);
      if (top->x1 < 0.6 * 40000.0 / 3) ++nearTheMiddle;
      const std::size_t captionText = canvas.texts().size();
      DrawFigureCaption(canvas, FigureCaption{"図４　反力図", "", 2, true});
      EXPECT_EQ(testing::TextsOverTexts(canvas), std::vector<std::string>());
      // Nor does the legend's box cross it.
      EXPECT_EQ(testing::TextsCrossed(canvas, captionText), std::vector<std::string>());
    }
  EXPECT_GT(nearTheMiddle, 0);
}

TEST(DrawGraphReact, ASupportActingInStepsThreeToSevenHasFourSegments) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(9);
  for (int s = 2; s <= 6; ++s) Act(ds, s, 0, 20.0 * s);  // steps 3 to 7, counted from 1
  Act(ds, 8, 0, 0);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  std::vector<CanvasLine> curves = Curves(c);
  ASSERT_EQ(curves.size(), 4u);
  // Step 3 at 5 m and 40 kN to step 4 at 7.5 m and 60 kN.
  EXPECT_NEAR(curves[0].x1, L + 5 * 520, 1e-6);
  EXPECT_NEAR(curves[0].y1, B + 140 * 20.5, 1e-6);
  EXPECT_NEAR(curves[0].x2, L + 7.5 * 520, 1e-6);
  EXPECT_NEAR(curves[0].y2, B + 160 * 20.5, 1e-6);
  EXPECT_EQ(curves[0].pen.color, Black);
  EXPECT_NEAR(curves[3].x2, L + 15 * 520, 1e-6);
}

TEST(DrawGraphReact, NegativeAmountsAndReactionsAreNumbered) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(2);
  ds.FigReactScaleX = {.Auto = 0, .Min = -10, .Max = 10, .Step = 5};
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_NE(TextOf(c, "-10"), nullptr);
  EXPECT_NE(TextOf(c, "10"), nullptr);
  EXPECT_NE(TextOf(c, "-100 "), nullptr);
  EXPECT_NE(TextOf(c, "送り量[m]"), nullptr);
  EXPECT_NE(TextOf(c, "反力[kN]"), nullptr);
}

// Scales whose runs from 0 pass lines beyond the frame (as a reaction
// scale of 5..60 by 5 leaves 0 a step below the plot, on the caption's
// strip): every thin grid line stays within the frame.
TEST(DrawGraphReact, GridLinesStayWithinTheFrame) {
  struct Case {
    AxisScaleRecord x, y;
  } cases[] = {
      {{.Auto = 1, .AutoMin = 0, .AutoMax = 20, .AutoStep = 5},
       {.Auto = 0, .Min = 5, .Max = 60, .Step = 5}},
      {{.Auto = 0, .Min = 5, .Max = 20, .Step = 5},
       {.Auto = 0, .Min = -300, .Max = -100, .Step = 50}},
      {{.Auto = 0, .Min = -20, .Max = -5, .Step = 5},
       {.Auto = 0, .Min = 200, .Max = 300, .Step = 100}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.y.Min);
    DataSet ds = Reactions(2);
    ds.FigReactScaleX = k.x;
    ds.FigReactScaleY = k.y;
    Canvas c(metrics);
    ASSERT_TRUE(DrawGraphReact(c, ds));
    int grid = 0;
    for (const CanvasLine& l : c.lines()) {
      if (l.pen.width != 0 || l.pen.color != Black) continue;
      const bool across = l.y1 == l.y2 && l.x1 == L;
      const bool upright = l.x1 == l.x2 && l.y1 == B;
      if (!across && !upright) continue;
      ++grid;
      EXPECT_GE(std::min(l.y1, l.y2), B - 1e-6);
      EXPECT_LE(std::max(l.y1, l.y2), T + 1e-6);
      EXPECT_GE(std::min(l.x1, l.x2), L - 1e-6);
    }
    EXPECT_GT(grid, 4);
  }
}

TEST(DrawGraphReact, RatioRepairsAndPage) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(2);
  ds.FigReactRatioH = 2;
  ds.TabReactFmtAmount.clear();
  ds.TabReactFmtReact.clear();
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_NEAR(c.windowWidth(), 26666.67, 0.005);
  EXPECT_EQ(c.pageWidth(), 23040);
  EXPECT_EQ(c.windowHeight(), -10000);
  EXPECT_NEAR(TextOf(c, "P1")->fontSize, 160, 1e-6);
  EXPECT_EQ(ds.TabReactFmtAmount, "0.0000");
  EXPECT_EQ(ds.TabReactFmtReact, "0.0");
  ds.FigReactRatioH = 0;
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_EQ(ds.FigReactRatioH, 1.0);
}

TEST(DrawGraphReact, DegenerateRangeKeepsOnlyTheLegend) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(3);
  Act(ds, 0, 0, 50);
  Act(ds, 1, 0, 50);
  ds.FigReactScaleY = {.Auto = 0, .Min = 50, .Max = 50, .Step = 0};
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_TRUE(Curves(c).empty());
  EXPECT_EQ(TextOf(c, "反力[kN]"), nullptr);
  EXPECT_NE(TextOf(c, "P1"), nullptr);
  EXPECT_EQ(c.lines().size(), 4u + 3u);  // the box and three marks
}

TEST(DrawGraphReact, RefusedWithoutStatusAndStaleWhenTheInputChanged) {
  FixedTextMetrics metrics;
  for (int which = 0; which < 2; ++which) {
    DataSet ds = Reactions(2);
    (which == 0 ? ds.OutputStatus[3] : ds.CalcDone[1]) = 5;
    Canvas c(metrics);
    EXPECT_FALSE(DrawGraphReact(c, ds));
    EXPECT_EQ(c.revision(), 0u);
  }
  DataSet ds = Reactions(2);
  ds.CarriageCount = 2;
  Canvas c(metrics);
  EXPECT_FALSE(DrawGraphReact(c, ds));
  ASSERT_EQ(c.items().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
}

TEST(DrawGraphReact, FlagsShorterThanTheSupportsHideTheRest) {
  FixedTextMetrics metrics;
  DataSet ds = Reactions(3);
  ds.ReactShowFlags.assign(1, ReactShowEntry{1, 1});
  Act(ds, 0, 2, 10);
  Act(ds, 1, 2, 20);
  Canvas c(metrics);
  ASSERT_TRUE(DrawGraphReact(c, ds));
  EXPECT_NE(TextOf(c, "P1"), nullptr);
  EXPECT_EQ(TextOf(c, "C1"), nullptr);
  EXPECT_TRUE(Curves(c).empty());
}

}  // namespace
}  // namespace girvane
