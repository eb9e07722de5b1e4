#include "figures/chart_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/figures/chart_fixture.h"
#include "core/figures/texts_apart.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

using testing::ChartPage;
using testing::TextOf;
using testing::TextsOf;

// Plot rectangle of the axis tests on a 20000 x 20000 page: the text height
// is 320.
constexpr ChartRect Plot{1000, 2000, 5000, 6000};
constexpr double H = 320;

// Thin lines across the whole plot height (vertical grid) or width
// (horizontal grid), as axis values.
std::vector<double> VerticalGrid(const Canvas& c, const AxisRange& x) {
  std::vector<double> values;
  const double sx = (Plot.right - Plot.left) / (x.max - x.min);
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && l.x1 == l.x2 && l.y1 == Plot.bottom && l.y2 == Plot.top)
      values.push_back(x.min + (l.x1 - Plot.left) / sx);
  return values;
}

std::vector<double> HorizontalGrid(const Canvas& c, const AxisRange& y, Byte direction) {
  std::vector<double> values;
  const double sy = (Plot.top - Plot.bottom) / (y.max - y.min);
  for (const CanvasLine& l : c.lines()) {
    if (l.pen.width != 0 || l.y1 != l.y2 || l.x1 != Plot.left || l.x2 != Plot.right) continue;
    values.push_back(direction == AxisDownward ? y.min + (Plot.top - l.y1) / sy
                                               : y.min + (l.y1 - Plot.bottom) / sy);
  }
  return values;
}

void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

TEST(DrawGraphAxis, GridRunsStartAtZeroAndGoBothWays) {
  struct Case {
    AxisRange axis;
    std::vector<double> lines;  // upward run first, then the downward one
  } cases[] = {
      // The line at 0 would stand left of the frame: the grid stays within
      // it. The downward run starts above its end and draws nothing.
      {{10, 50, 10}, {10, 20, 30, 40, 50}},
      // Both runs pass 0: it is drawn twice.
      {{-20, 20, 10}, {0, 10, 20, 0, -10, -20}},
      // Repeated addition passes 0.3 by a rounding error: no line at 0.3.
      {{0, 0.3, 0.1}, {0, 0.1, 0.2, 0}},
      // A negative step runs away from both ends.
      {{-20, 20, -10}, {}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    Canvas c = ChartPage(metrics);
    DrawGraphAxis(c, Plot, k.axis, "", 1, 0, k.axis, "", 1, AxisUpward);
    SCOPED_TRACE(k.axis.step);
    ExpectValues(VerticalGrid(c, k.axis), k.lines);
    ExpectValues(HorizontalGrid(c, k.axis, AxisUpward), k.lines);
  }
}

TEST(DrawGraphAxis, NegativeStepsLeaveFrameAndTitles) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  DrawGraphAxis(c, Plot, {-20, 20, -10}, "送り量[m]", 1, 0, {-5, 5, -1}, "反力[kN]", 1, AxisUpward);
  ASSERT_EQ(c.lines().size(), 4u);
  for (const CanvasLine& l : c.lines()) EXPECT_GT(l.pen.width, 0);
  ASSERT_EQ(c.texts().size(), 2u);
  EXPECT_EQ(c.texts()[0].text, "送り量[m]");
  EXPECT_EQ(c.texts()[1].text, "反力[kN]");
}

TEST(DrawGraphAxis, TickFormatsFollowTheStep) {
  struct Case {
    double step;
    std::vector<std::string> horizontal;
    std::vector<std::string> vertical;
  } cases[] = {
      {0.5, {"0.0", "0.5", "1.0"}, {"0.0 ", "0.5 ", "1.0 "}},
      {1, {"0", "1"}, {"0 ", "1 "}},
      {2.5, {"0", "3", "5"}, {"0 ", "3 ", "5 "}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    Canvas c = ChartPage(metrics);
    const AxisRange axis{0, k.step * 2, k.step};
    DrawGraphAxis(c, Plot, axis, "", 0, 0, axis, "", 1, AxisUpward);
    for (const std::string& text : k.horizontal) EXPECT_NE(TextOf(c, text), nullptr) << text;
    for (const std::string& text : k.vertical) EXPECT_NE(TextOf(c, text), nullptr) << text;
  }
}

TEST(DrawGraphAxis, NumbersTitlesAndFrameStandWhereTheChartWantsThem) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // Horizontal 0..40 by 10 (sx = 100), vertical -10..30 by 10 (sy = 100).
  DrawGraphAxis(c, Plot, {0, 40, 10}, "送り量[m]", 1, 0, {-10, 30, 10}, "反力[kN]", 1, AxisUpward);
  ASSERT_GE(c.lines().size(), 4u);
  // The frame: 15 twips of the control (the page stands in for it).
  EXPECT_DOUBLE_EQ(c.lines()[0].pen.width, 20000.0 / 11520 * 15);
  EXPECT_EQ(c.lines()[0].y1, Plot.bottom);
  EXPECT_EQ(c.lines()[3].x1, Plot.left);

  const CanvasText* twenty = TextOf(c, "20");
  ASSERT_NE(twenty, nullptr);
  EXPECT_DOUBLE_EQ(twenty->x, 3000);
  EXPECT_DOUBLE_EQ(twenty->y, Plot.bottom - 0.2 * H);
  EXPECT_EQ(twenty->align, AlignCentre);
  EXPECT_DOUBLE_EQ(twenty->fontSize, H);

  const CanvasText* minusTen = TextOf(c, "-10 ");
  ASSERT_NE(minusTen, nullptr);
  EXPECT_DOUBLE_EQ(minusTen->x, Plot.left - 0.25 * H);
  EXPECT_DOUBLE_EQ(minusTen->y, Plot.bottom + H / 2);
  EXPECT_EQ(minusTen->align, AlignEnd);
  const CanvasText* thirty = TextOf(c, "30 ");
  ASSERT_NE(thirty, nullptr);
  EXPECT_DOUBLE_EQ(thirty->y, Plot.top + H / 2);
  // Both vertical runs write their numbers, so 0 is written twice.
  EXPECT_EQ(TextsOf(c, "0 ").size(), 2u);
  EXPECT_EQ(TextsOf(c, "0").size(), 2u);

  const CanvasText* xTitle = TextOf(c, "送り量[m]");
  ASSERT_NE(xTitle, nullptr);
  EXPECT_DOUBLE_EQ(xTitle->x, Plot.right - H);
  EXPECT_DOUBLE_EQ(xTitle->y, Plot.bottom - 1.5 * H);
  EXPECT_EQ(xTitle->align, AlignEnd);
  EXPECT_EQ(xTitle->angle, 0);
  // Eight bytes of half an em at 320 units high, on a page whose x unit is
  // 4/3 of its y unit: 3 x 320 long.
  const CanvasText* yTitle = TextOf(c, "反力[kN]");
  ASSERT_NE(yTitle, nullptr);
  EXPECT_EQ(yTitle->angle, -900);
  EXPECT_EQ(yTitle->align, AlignEnd);
  EXPECT_DOUBLE_EQ(yTitle->x, Plot.left - 5 * H);
  // Its eight bytes are four text heights long down the page: 1280 y units
  // (960 would be their length across it, in x units).
  EXPECT_NEAR(yTitle->y, Plot.top - 1280, 1e-9);

  c.beginDrawing();
  c.setControlSize(5760, 4320);
  DrawGraphAxis(c, Plot, {0, 40, 10}, "", 1, 0, {-10, 30, 10}, "", 1, AxisUpward);
  EXPECT_DOUBLE_EQ(c.lines()[0].pen.width, 20000.0 / 5760 * 15);
}

// The title up the side is turned; what is written after the axes (the
// tip-height figure without its notes, then the report's caption) is not.
TEST(DrawGraphAxis, LeavesTheTextUnturned) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  DrawGraphAxis(c, Plot, {0, 40, 10}, "送り量[m]", 1, 0, {-10, 30, 10}, "反力[kN]", 1, AxisUpward);
  EXPECT_EQ(TextOf(c, "反力[kN]")->angle, -900);
  EXPECT_EQ(c.textAngle(), 0);
}

TEST(DrawGraphAxis, FlagsChooseWhichRunsWriteNumbers) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // The force chart's flags: no numbers left of 0 on the horizontal axis.
  DrawGraphAxis(c, Plot, {-20, 20, 10}, "", 0, 0, {-20, 20, 10}, "", 1, AxisDownward);
  EXPECT_EQ(TextOf(c, "-10"), nullptr);
  EXPECT_NE(TextOf(c, "10"), nullptr);
  EXPECT_EQ(TextsOf(c, "0").size(), 1u);
  EXPECT_NE(TextOf(c, "-10 "), nullptr);
  c.beginDrawing();
  DrawGraphAxis(c, Plot, {-20, 20, 10}, "", 1, 0, {-20, 20, 10}, "", 0, AxisUpward);
  EXPECT_NE(TextOf(c, "-10"), nullptr);
  EXPECT_EQ(TextOf(c, "10"), nullptr);
  EXPECT_EQ(TextOf(c, "-10 "), nullptr);
}

TEST(DrawGraphAxis, DownwardAxisPutsTheMinimumOnTop) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  const AxisRange y{-5000, 10000, 5000};
  DrawGraphAxis(c, Plot, {0, 20, 20}, "", 0, 0, y, "", 1, AxisDownward);
  ExpectValues(HorizontalGrid(c, y, AxisDownward), {0, 5000, 10000, 0, -5000});
  const CanvasText* top = TextOf(c, "-5000 ");
  const CanvasText* bottom = TextOf(c, "10000 ");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_DOUBLE_EQ(top->y, Plot.top + H / 2);
  EXPECT_DOUBLE_EQ(bottom->y, Plot.bottom + H / 2);
  // 0 lies a third of the way down.
  const CanvasText* zero = TextOf(c, "0 ");
  ASSERT_NE(zero, nullptr);
  EXPECT_NEAR(zero->y, Plot.top - 4000.0 / 3 + H / 2, 1e-9);
}

// The numbers that the grid lines of the vertical axis carry, as values.
std::vector<double> VerticalNumbers(const Canvas& c) {
  std::vector<double> values;
  for (const CanvasText& t : c.texts())
    if (t.align == AlignEnd && t.angle == 0) values.push_back(std::stod(t.text));
  return values;
}

// from, from + step, ... up to to.
std::vector<double> Values(double from, double to, double step) {
  std::vector<double> values;
  for (double v = from; v <= to + 1e-9; v += step) values.push_back(v);
  return values;
}

// The runs start at 0, which may lie outside the axis's range: such a line
// keeps its number only where the number stands inside the figure, beside
// or below the frame, and clear of the others; the numbers of the range
// stand where they are clear of each other.
TEST(DrawGraphAxis, NumbersOfLinesBeyondTheFrameOnlyWhereTheyCanBeRead) {
  struct Case {
    const char* what;
    ChartRect plot;
    AxisRange y;
    std::vector<double> numbers;
  } cases[] = {
      {"0 below the frame, inside the figure", Plot, {200, 2400, 200}, Values(0, 2400, 200)},
      {"0 below the figure", {1000, 300, 5000, 4300}, {200, 2400, 200}, Values(200, 2400, 200)},
      {"0 above the frame", Plot, {-2400, -200, 200}, Values(-2400, -200, 200)},
      // 31 lines 133 apart for numbers 320 high: every third line's from 0
      // keeps its number, 0's below the frame too.
      {"a step too small for its numbers", Plot, {100, 3100, 100}, Values(0, 3000, 300)},
      {"some below the frame inside the figure", Plot, {1000, 2100, 100}, Values(500, 2100, 100)},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = ChartPage(metrics);
    // No horizontal numbers: the horizontal runs meet no line of the range.
    DrawGraphAxis(c, k.plot, {-40, -10, 10}, "", 0, 0, k.y, "", 1, AxisUpward);
    std::vector<double> numbers = VerticalNumbers(c);
    std::sort(numbers.begin(), numbers.end());
    std::vector<double> expected = k.numbers;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(numbers, expected);
    // Every line of both runs within the frame is drawn, none beyond it.
    std::size_t within = k.y.min <= 0 && k.y.max >= 0 ? 1 : 0;  // 0 by both runs
    for (double v : Values(std::min(0.0, k.y.min), std::max(0.0, k.y.max), k.y.step)) {
      if (v >= k.y.min - 1e-9 && v <= k.y.max + 1e-9) ++within;
    }
    EXPECT_EQ(HorizontalGrid(c, k.y, AxisUpward).size(), within);
  }
  // Along the horizontal axis: 0 left of a frame whose left edge is 1000
  // units in lies half off the page; 2000 units in, it stands.
  for (double left : {1000.0, 3000.0}) {
    Canvas c = ChartPage(metrics);
    DrawGraphAxis(c, {left, 2000, left + 4000, 6000}, {10, 50, 10}, "", 0, 0, {0, 40, 10}, "", 1,
                  AxisUpward);
    EXPECT_EQ(TextsOf(c, "0").size(), left == 1000 ? 0u : 1u) << left;
    EXPECT_NE(TextOf(c, "10"), nullptr);
  }
}

// At the frame's bottom-left corner the first number of the horizontal axis
// and the lowest of the vertical one meet where the former is wide: it then
// begins at its line instead of standing centred under it.
// Forty lines 100 apart for numbers up to 360 wide and a gap of 60: the
// numbers of every fifth line from 0 stand, clear of each other.
TEST(DrawGraphAxis, AStepTooSmallForItsNumbersLeavesThemToEveryFewLines) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  DrawGraphAxis(c, Plot, {0, 200, 5}, "", 0, 0, {0, 40, 10}, "", 1, AxisUpward);
  std::vector<double> across;
  for (const CanvasText& t : c.texts())
    if (t.align == AlignCentre) across.push_back(std::stod(t.text));
  EXPECT_EQ(across, Values(0, 200, 25));
  // Every line is drawn all the same, 0 by both runs.
  EXPECT_EQ(VerticalGrid(c, {0, 200, 5}).size(), 42u);
}

TEST(DrawGraphAxis, AWideFirstNumberAtTheCornerBeginsAtItsLine) {
  struct Case {
    AxisRange x;
    const char* first;
    int align;
  } cases[] = {
      // "-100" is 480 units wide: centred it would reach to 240 left of the
      // frame, past the end of "0 ", 200 left of it.
      {{-100, 100, 50}, "-100", AlignStart},
      {{-50, 150, 50}, "-50", AlignCentre},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.first);
    Canvas c = ChartPage(metrics);
    DrawGraphAxis(c, Plot, k.x, "", 1, 0, {0, 40, 10}, "", 1, AxisUpward);
    const CanvasText* first = TextOf(c, k.first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->align, k.align);
    EXPECT_DOUBLE_EQ(first->x, Plot.left);
    EXPECT_DOUBLE_EQ(first->y, Plot.bottom - 0.2 * H);
    // The other numbers stay centred under their lines; 0 stands once
    // though both runs pass it.
    for (const CanvasText& t : c.texts()) {
      if (t.align != AlignEnd && t.text != k.first) {
        EXPECT_EQ(t.align, AlignCentre) << t.text;
      }
    }
    EXPECT_EQ(TextsOf(c, "0").size(), 2u);
    EXPECT_EQ(TextsOf(c, "0")[0]->x, TextsOf(c, "0")[1]->x);
  }
}

TEST(DrawGraphAxis, ATinyStepStopsAfterTenThousandLines) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  DrawGraphAxis(c, Plot, {0, 50, 1e-9}, "", 0, 0, {0, 50, 10}, "", 0, AxisUpward);
  // The upward run stops at its limit; the downward one draws only 0.
  EXPECT_EQ(VerticalGrid(c, {0, 50, 1e-9}).size(), static_cast<std::size_t>(MaxGridLines) + 1);
}

// The numbers written along x: unturned, not ending at their point as the
// numbers up the side and the title do.
std::vector<const CanvasText*> NumbersAlongX(const Canvas& c) {
  std::vector<const CanvasText*> found;
  for (const CanvasText& t : c.texts())
    if (t.angle == 0 && t.align != AlignEnd && !t.text.empty()) found.push_back(&t);
  return found;
}

// Whether two texts' boxes on the canvas lie over each other.
bool OverEachOther(const Canvas& c, const CanvasText& a, const CanvasText& b) {
  auto box = [&](const CanvasText& t) {
    const double w = c.textWidth(t.text);
    const double left = t.align == AlignCentre ? t.x - w / 2 : t.align == AlignEnd ? t.x - w : t.x;
    return std::array<double, 4>{left, t.y - c.textHeight(t.text), left + w, t.y};
  };
  const auto p = box(a), q = box(b);
  return std::min(p[2], q[2]) > std::max(p[0], q[0]) && std::min(p[3], q[3]) > std::max(p[1], q[1]);
}

// Lines too close for their numbers: those written stand at their lines
// in the one row, at their size and apart, every few lines' from 0, and the
// title below them.
TEST(DrawGraphAxis, NumbersTooCloseForOneRowKeepApartWithTheTitleBelow) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // 0..20 by 1: grid lines 200 apart; a number of two digits is 240 wide.
  DrawGraphAxis(c, Plot, {0, 20, 1}, "送り量[m]", 1, 0, {0, 40, 10}, "", 1, AxisUpward);
  const std::vector<const CanvasText*> numbers = NumbersAlongX(c);
  std::vector<int> written;
  double lowest = Plot.bottom;
  for (int v = 0; v <= 20; ++v) {
    const CanvasText* t = TextOf(c, std::to_string(v));
    if (t == nullptr) continue;
    written.push_back(v);
    if (v > 0) {
      EXPECT_DOUBLE_EQ(t->x, Plot.left + 200 * v) << v;
    }
    EXPECT_DOUBLE_EQ(t->fontSize, H) << v;
    EXPECT_DOUBLE_EQ(t->y, Plot.bottom - 0.2 * H) << v;
    lowest = std::min(lowest, t->y - c.textHeight(t->text));
  }
  ASSERT_GE(written.size(), 2u);
  const int stride = written[1] - written[0];
  EXPECT_GT(stride, 1);
  for (std::size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(written[i], stride * static_cast<int>(i));
  EXPECT_EQ(written.back() + stride > 20, true);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i]->x == numbers[j]->x) continue;  // 0, written by both runs
      EXPECT_FALSE(OverEachOther(c, *numbers[i], *numbers[j]))
          << numbers[i]->text << " and " << numbers[j]->text;
    }
  const CanvasText* title = TextOf(c, "送り量[m]");
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->x, Plot.right - H);
  EXPECT_LE(title->y, lowest);
}

TEST(DrawGraphAxis, TheNumberAtTheCornerKeepsClearOfTheNumbersUpTheSide) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // "-200" centred on the left edge would reach under "0 " at the bottom of
  // the side's column; the other numbers stand apart.
  DrawGraphAxis(c, Plot, {-200, 200, 100}, "", 1, 0, {0, 40, 10}, "", 1, AxisUpward);
  const CanvasText* corner = TextOf(c, "-200");
  const CanvasText* side = TextOf(c, "0 ");
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(side, nullptr);
  // It begins at the edge instead, in its own row.
  EXPECT_DOUBLE_EQ(corner->x, Plot.left);
  EXPECT_EQ(corner->align, AlignStart);
  EXPECT_DOUBLE_EQ(corner->y, Plot.bottom - 0.2 * H);
  EXPECT_FALSE(OverEachOther(c, *corner, *side));
  for (const char* text : {"-100", "0", "100", "200"}) {
    const CanvasText* t = TextOf(c, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_DOUBLE_EQ(t->y, Plot.bottom - 0.2 * H) << text;
  }
  // Both runs pass 0: its number twice at the one place.
  const auto zeros = TextsOf(c, "0");
  ASSERT_EQ(zeros.size(), 2u);
  EXPECT_EQ(zeros[0]->x, zeros[1]->x);
  EXPECT_EQ(zeros[0]->y, zeros[1]->y);
}

// The strip at the drawing's bottom edge holds the report's caption: no
// row of numbers reaches into it; a number without a clear row is left out,
// its grid line kept.
TEST(DrawGraphAxis, NumbersStayOutOfTheCaptionsStrip) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // Two caption lines of 400: the strip ends 800 above the bottom edge,
  // a row below the first one would reach into it.
  const ChartRect low{1000, 1400, 5000, 6000};
  const AxisRange x{0, 20, 1};
  DrawGraphAxis(c, low, x, "", 1, 0, {0, 40, 10}, "", 1, AxisUpward);
  std::size_t lines = 0;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && l.x1 == l.x2 && l.y1 == low.bottom && l.y2 == low.top) ++lines;
  EXPECT_EQ(lines, 22u);  // the line at 0 drawn by both runs
  const std::vector<const CanvasText*> numbers = NumbersAlongX(c);
  EXPECT_GT(numbers.size(), 10u);
  EXPECT_LT(numbers.size(), 21u);
  for (const CanvasText* t : numbers) {
    EXPECT_GE(t->y - c.textHeight(t->text), 800 - 1e-9) << t->text;
    for (const CanvasText* u : numbers) {
      if (t->x == u->x) continue;  // itself, or 0 written by both runs
      EXPECT_FALSE(OverEachOther(c, *t, *u)) << t->text << " and " << u->text;
    }
  }
}

// Above the caption's strip the rows under the frame hold one row for
// the title below the numbers' (at 1220; the next, at 884, reaches into
// the strip). A text already there at the title's own place: the title
// moves along its row to the left, clear of it; a text across the whole
// row: the title is left out, never drawn over it or into the strip.
TEST(DrawGraphAxis, ATitleWithoutRoomUnderTheFrameMovesAlongItsRowOrIsLeftOut) {
  FixedTextMetrics metrics;
  const ChartRect plot{1000, 1700, 5000, 6000};
  for (const bool acrossTheRow : {false, true}) {
    SCOPED_TRACE(acrossTheRow ? "a text across the row" : "a text at its place");
    Canvas c = ChartPage(metrics);
    c.setFontSize(H);
    c.setTextAlign(acrossTheRow ? AlignCentre : AlignEnd);
    c.setCurrentX(acrossTheRow ? 10000 : plot.right - H);
    c.setCurrentY(plot.bottom - 1.5 * H);
    c.drawText(std::string(acrossTheRow ? 160 : 4, 'M'));
    DrawGraphAxis(c, plot, {0, 40, 10}, "送り量[m]", 1, 0, {0, 40, 10}, "", 1, AxisUpward);
    EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
    EXPECT_EQ(testing::TextsCrossed(c), std::vector<std::string>());
    const CanvasText* title = TextOf(c, "送り量[m]");
    if (acrossTheRow) {
      EXPECT_EQ(title, nullptr);
      continue;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->y, plot.bottom - 1.5 * H);
    EXPECT_LT(title->x, plot.right - H);
    EXPECT_GE(testing::DrawnBox(c, *title).bottom, 800);
  }
}

// Numbers up the side so wide (thirteen digits) that they reach the
// title's own place left of them: the title stands a line further left,
// clear of them, at its height.
TEST(DrawGraphAxis, TheTitleUpTheSideKeepsClearOfWideNumbers) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  const ChartRect plot{4000, 2000, 8000, 6000};
  DrawGraphAxis(c, plot, {0, 40, 10}, "", 1, 0, {0, 4e12, 1e12}, "反力[kN]", 1, AxisUpward);
  ASSERT_NE(TextOf(c, "4000000000000 "), nullptr);
  const CanvasText* title = TextOf(c, "反力[kN]");
  ASSERT_NE(title, nullptr);
  EXPECT_LT(title->x, plot.left - 5 * H);
  EXPECT_NEAR(title->y, plot.top - 1280, 1e-9);
  EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
}

TEST(DrawGraphAxis, TheTitleUpTheSideWithNoRoomBesideWideNumbersIsLeftOut) {
  // Numbers so wide that the title's first place lies on them and the
  // next would reach off the page: the title is left out rather than
  // drawn over them.
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  const ChartRect plot{1800, 2000, 8000, 6000};
  DrawGraphAxis(c, plot, {0, 40, 10}, "", 1, 0, {0, 4e12, 1e12}, "反力[kN]", 1, AxisUpward);
  ASSERT_NE(TextOf(c, "4000000000000 "), nullptr);
  EXPECT_EQ(TextOf(c, "反力[kN]"), nullptr);
  EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
}

// Girder input of members, sections and blocks; positions derived.
struct Piece {
  Byte kind;
  double length;
  std::string name;
};

DataSet Girder(const std::vector<Piece>& members, const std::vector<Piece>& sections,
               const std::vector<Piece>& blocks) {
  DataSet ds;
  auto fill = [](auto& records, Long& count, const std::vector<Piece>& pieces) {
    count = static_cast<Long>(pieces.size());
    records.assign(pieces.size() + 1, {});
    double x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      records[i].Kind = pieces[i].kind;
      records[i].Length = pieces[i].length;
      records[i].XStart = x;
      x += pieces[i].length;
      if constexpr (requires { records[i].XEnd; }) records[i].XEnd = x;
      if constexpr (requires { records[i].Name; }) records[i].Name = pieces[i].name;
    }
  };
  fill(ds.Members, ds.MemberCount, members);
  fill(ds.Sections, ds.SectionCount, sections);
  fill(ds.Blocks, ds.BlockCount, blocks);
  return ds;
}

TEST(DrawGraphSect, MainGirderSectionsOnlyNamedByTheirNumberAmongAll) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  DataSet ds = Girder({}, {{0, 10, ""}, {2, 20, ""}, {2, 10, "G2"}}, {});
  const ChartRect band{1000, 1400, 5000, 18300};
  DrawGraphSect(c, ds, band, 40, 0);
  int dotted = 0;
  for (const CanvasLine& l : c.lines()) {
    if (l.pen.style != PenDot) continue;
    ++dotted;
    EXPECT_TRUE(l.x1 == 2000 || l.x1 == 4000 || l.x1 == 5000) << l.x1;  // not the nose at 1000
    EXPECT_EQ(l.y1, band.bottom);
    EXPECT_EQ(l.y2, band.top);
  }
  EXPECT_EQ(dotted, 4);
  const double yA = band.bottom + 0.98 * (band.top - band.bottom);
  const CanvasText* name = TextOf(c, "S2");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(TextOf(c, "S1"), nullptr);
  EXPECT_DOUBLE_EQ(name->x, 3000);
  EXPECT_DOUBLE_EQ(name->y, yA + H);
  EXPECT_EQ(name->align, AlignCentre);
  const CanvasText* length = TextOf(c, "20.000");
  ASSERT_NE(length, nullptr);
  EXPECT_DOUBLE_EQ(length->y, yA - 0.1 * H);
  ASSERT_NE(TextOf(c, "G2"), nullptr);
  EXPECT_DOUBLE_EQ(TextOf(c, "G2")->x, 4500);
  // The dimension arrow of each section, solid, at yA.
  int arrows = 0;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenSolid && l.y1 == yA && l.y2 == yA) ++arrows;
  EXPECT_EQ(arrows, 2);

  // Another length format; a degenerate range draws nothing.
  ds.FigStepFmtLength = "0.0";
  c.beginDrawing();
  DrawGraphSect(c, ds, band, 40, 0);
  EXPECT_NE(TextOf(c, "20.0"), nullptr);
  c.beginDrawing();
  DrawGraphSect(c, ds, band, 40, 40);
  EXPECT_TRUE(c.items().empty());
}

// No two texts of the drawing on each other (lines of a text may meet by a
// twentieth of their height).
void ExpectNoTextOnAnother(Canvas& c, double h) {
  for (std::size_t i = 0; i < c.texts().size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const CanvasText& a = c.texts()[i];
      const CanvasText& b = c.texts()[j];
      const PageBox p = TextBoxAt(c, a.x, a.y, a.align, a.text);
      const PageBox q = TextBoxAt(c, b.x, b.y, b.align, b.text);
      const bool meet = std::min(p.right, q.right) > std::max(p.left, q.left) &&
                        std::min(p.top, q.top) - std::max(p.bottom, q.bottom) > 0.05 * h;
      EXPECT_FALSE(meet) << a.text << " / " << b.text;
    }
}

// Where the strip writes a section's name and length on the force chart's
// measures (a plot from 3000 to 19600 and from 1400 to 17400, the strip's
// band up to 18300, 40 m over the plot's width: 415 units a metre; a
// full-width character 240 units wide): at its place between its
// boundaries where it fits there; else in a row above the strip, within
// its section's columns, broken into lines where need be; else broken into
// lines in the plot under its top edge, between the boundaries. Never cut,
// never on another text, never across a boundary.
TEST(DrawGraphSect, NamesTooWideForTheirSectionStandAboveTheStripOrInThePlot) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  auto full = [](int n, const char* last) {
    std::string name;
    for (int i = 1; i < n; ++i) name += "断";
    return name + last;
  };
  DataSet ds = Girder(
      {},
      {{0, 4, ""}, {2, 20, "G1"}, {2, 10, full(24, "２")}, {2, 3, full(40, "３")}, {2, 3, "G4"}},
      {});
  const ChartRect plot{3000, 1400, 19600, 17400};
  const ChartRect band{3000, 1400, 19600, 18300};
  DrawGraphSect(c, ds, band, 40, 0, StripPlot{plot, 0});
  const double h = 320;
  const double yA = band.bottom + 0.98 * (band.top - band.bottom);
  const double step = 1.05 * h;
  // The texts of a section, in the order written: its name's lines first.
  auto inColumn = [&](double x1, double x2) {
    std::vector<const CanvasText*> found;
    for (const CanvasText& t : c.texts()) {
      const PageBox box = TextBoxAt(c, t.x, t.y, t.align, t.text);
      if (box.left >= x1 && box.right <= x2) found.push_back(&t);
      EXPECT_EQ(t.text.find("…"), std::string::npos) << t.text;
    }
    return found;
  };
  c.setFontSize(h);
  const double x0 = 3000 + 4 * 415;
  const std::vector<const CanvasText*> g1 = inColumn(x0, x0 + 20 * 415);
  ASSERT_EQ(g1.size(), 2u);
  EXPECT_EQ(g1[0]->text, "G1");
  EXPECT_DOUBLE_EQ(g1[0]->y, yA + h);
  EXPECT_EQ(g1[1]->text, "20.000");
  EXPECT_DOUBLE_EQ(g1[1]->y, yA - 0.1 * h);
  // 24 characters (5760) in a column of 4150: two lines, the lower one at
  // the name's place or above it.
  const double x2 = x0 + 20 * 415;
  const std::vector<const CanvasText*> s2 = inColumn(x2, x2 + 10 * 415);
  ASSERT_EQ(s2.size(), 3u);
  EXPECT_EQ(s2[0]->text + s2[1]->text, full(24, "２"));
  EXPECT_GE(s2[1]->y, yA + h - 1e-6);
  EXPECT_NEAR(s2[0]->y - s2[1]->y, step, 1e-6);
  EXPECT_EQ(s2[2]->text, "10.000");
  // 40 characters in a column of 1245: more lines than the rows above hold,
  // so down from the plot's top edge.
  const double x3 = x2 + 10 * 415;
  const std::vector<const CanvasText*> s3 = inColumn(x3, x3 + 3 * 415);
  ASSERT_GT(s3.size(), 6u);
  std::string whole;
  for (std::size_t i = 0; i + 1 < s3.size(); ++i) {
    whole += s3[i]->text;
    EXPECT_LE(s3[i]->y, plot.top);
  }
  EXPECT_EQ(whole, full(40, "３"));
  EXPECT_EQ(s3.back()->text, "3.000");
  EXPECT_DOUBLE_EQ(s3.back()->y, yA - 0.1 * h);

  ExpectNoTextOnAnother(c, h);
}

// A name of 40 characters over a section narrower than three of them, at
// the right end, where its long neighbour takes the rows above the strip:
// not in its column, above the strip or in the plot under it, so beside
// its column, whole, clear of the other texts.
TEST(DrawGraphSect, ANameNoColumnHoldsStandsWholeBesideIt) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  std::string third, name;
  for (int i = 1; i < 40; ++i) third += "径", name += "断";
  third += "３";
  name += "４";
  DataSet ds = Girder({}, {{2, 18, "G1"}, {2, 20, third}, {2, 1.5, name}, {2, 0.5, "G5"}}, {});
  const ChartRect plot{3000, 1400, 19600, 17400};
  const ChartRect band{3000, 1400, 19600, 18300};
  DrawGraphSect(c, ds, band, 40, 0, StripPlot{plot, 0});
  const double h = 320;
  c.setFontSize(h);
  std::string whole;
  for (const CanvasText& t : c.texts()) {
    EXPECT_EQ(t.text.find("…"), std::string::npos) << t.text;
    if (t.text.find("断") != std::string::npos || t.text == "４") whole += t.text;
  }
  EXPECT_EQ(whole, name);
  ExpectNoTextOnAnother(c, h);
}

TEST(DrawGraphNode, InnerNodesOnlyOnTheZeroLine) {
  FixedTextMetrics metrics;
  struct Case {
    std::vector<Piece> members;
    std::vector<double> marks;  // x of the marks in drawing order
  } cases[] = {
      {{{2, 20, ""}}, {}},
      {{{2, 10, ""}, {2, 10, ""}}, {3000, 3000}},
      {{{0, 5, ""}, {1, 5, ""}, {2, 10, ""}}, {2000, 2000, 3000, 3000}},
  };
  for (const Case& k : cases) {
    Canvas c = ChartPage(metrics);
    DataSet ds = Girder(k.members, {}, {});
    // 20 m over 1000..5000; a downward axis -5000..10000 over 2000..6000
    // puts 0 at 6000 - 5000 * 4000 / 15000.
    DrawGraphNode(c, ds, Plot, 20, 0, 10000, -5000);
    ASSERT_EQ(c.lines().size(), k.marks.size());
    for (std::size_t i = 0; i < k.marks.size(); ++i) {
      const CanvasLine& l = c.lines()[i];
      EXPECT_DOUBLE_EQ(l.x1, k.marks[i]);
      EXPECT_DOUBLE_EQ(l.x2, k.marks[i]);
      EXPECT_NEAR(l.y1, 6000 - 4000.0 / 3 + 40, 1e-9);
      EXPECT_NEAR(l.y2, 6000 - 4000.0 / 3 - 40, 1e-9);
    }
  }
  Canvas c = ChartPage(metrics);
  DataSet ds = Girder({{2, 10, ""}, {2, 10, ""}}, {}, {});
  DrawGraphNode(c, ds, Plot, 20, 0, 5, 5);
  DrawGraphNode(c, ds, Plot, 20, 20, 10, 0);
  EXPECT_TRUE(c.lines().empty());
}

std::vector<CanvasLine> Slanted(const Canvas& c) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.x1 != l.x2 && l.y1 != l.y2) found.push_back(l);
  return found;
}

TEST(DrawGraphGirder, OutlineJointsAndWaves) {
  FixedTextMetrics metrics;
  Canvas c = ChartPage(metrics);
  // Two nose blocks, a connection block, a main block; one section per kind.
  DataSet ds = Girder({}, {{0, 10, ""}, {1, 5, ""}, {2, 10, ""}},
                      {{0, 5, ""}, {0, 5, ""}, {1, 5, ""}, {2, 10, ""}});
  const ChartRect band{1000, 5000, 6000, 6000};  // sx = 200, height 1000
  DrawGraphGirder(c, ds, band, 25, 0, 0.5);
  const double heavy = 20000.0 / 11520 * 20;
  // Sections: bottom, top, right end, left end each.
  ASSERT_GE(c.lines().size(), 12u);
  const CanvasLine& noseTop = c.lines()[1];
  EXPECT_DOUBLE_EQ(noseTop.y1, 5500);
  EXPECT_DOUBLE_EQ(noseTop.pen.width, heavy);
  EXPECT_EQ(c.lines()[2].pen.width, 0);              // the nose's right end
  EXPECT_DOUBLE_EQ(c.lines()[3].pen.width, heavy);   // the girder's left end
  EXPECT_DOUBLE_EQ(c.lines()[5].y1, 5800);           // connection at 0.8
  EXPECT_DOUBLE_EQ(c.lines()[10].pen.width, heavy);  // the girder's right end
  EXPECT_DOUBLE_EQ(c.lines()[10].x1, 6000);
  EXPECT_EQ(c.lines()[11].pen.width, 0);
  // One wave, between the two nose blocks at x = 2000, half the height.
  std::vector<CanvasLine> wave = Slanted(c);
  ASSERT_EQ(wave.size(), 8u);
  const double a = 5000.0 / 250 * 0.5;
  EXPECT_DOUBLE_EQ(wave[0].x1, 2000);
  EXPECT_DOUBLE_EQ(wave[0].y1, 5000);
  EXPECT_DOUBLE_EQ(wave[1].x2, 2000 + a);
  EXPECT_DOUBLE_EQ(wave[1].y2, 5000 + 500.0 * 2 / 8);
  EXPECT_DOUBLE_EQ(wave[5].x2, 2000 - a);
  EXPECT_DOUBLE_EQ(wave[7].x2, 2000);
  EXPECT_DOUBLE_EQ(wave[7].y2, 5500);
  for (const CanvasLine& l : wave) EXPECT_EQ(l.pen.width, 0);

  c.beginDrawing();
  DrawGraphGirder(c, ds, band, 10, 10, 1);
  EXPECT_TRUE(c.items().empty());
}

TEST(GetGraphColor, ThirteenColoursThenAgainNegativeBlack) {
  struct Case {
    long n;
    Rgb colour;
  } cases[] = {
      {0, {0, 0, 0}},      {1, {0, 0, 255}},   {2, {0, 255, 0}},   {3, {0, 255, 255}},
      {4, {255, 0, 0}},    {5, {255, 0, 255}}, {6, {255, 255, 0}}, {7, {0, 0, 128}},
      {8, {0, 128, 0}},    {9, {0, 128, 128}}, {10, {128, 0, 0}},  {11, {128, 0, 128}},
      {12, {128, 128, 0}}, {13, {0, 0, 0}},    {14, {0, 0, 255}},  {26, {0, 0, 0}},
      {-1, {0, 0, 0}},     {-14, {0, 0, 0}},
  };
  for (const Case& k : cases) EXPECT_EQ(GetGraphColor(k.n), k.colour) << k.n;
}

}  // namespace
}  // namespace girvane
