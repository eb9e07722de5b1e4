/*
 * Tests the small helpers the figures share. One clamps a stored row count to an array, one sums
 * the main girder members, and one formats numbers with a fallback to the plain number. The rest
 * are canvas helpers: some draw with whatever pen or text settings the canvas holds, and others
 * reset those settings first. Each canvas test opens the drawing with beginDrawing and changes
 * settings beforehand, so a test can tell whether a helper keeps them or overrides them.
 */
#include "figures/figure_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "draw/text_metrics.h"

namespace girvane {
namespace {

TEST(UsedRows, FigureLoopsVisitTheCountWithinTheArrayNoneBelowOne) {
  struct Case {
    Long count;
    std::size_t size;
    std::size_t visited;
  } cases[] = {
      {-5, 10, 0},
      {0, 10, 0},
      {3, 10, 3},
      {10, 10, 10},
      {12, 10, 10},  // a count from a damaged file past the array
      {std::numeric_limits<Long>::max(), 4, 4},
      {std::numeric_limits<Long>::min(), 4, 0},
      {3, 0, 0},
  };
  // UsedRows clamps the count to the range 0 to size: negatives and zero give 0, a count past the
  // array gives size, and the extremes of Long neither overflow nor wrap.
  for (const Case& c : cases)
    EXPECT_EQ(UsedRows(c.count, c.size), c.visited) << c.count << " of " << c.size;
}

TEST(MainGirderLength, CountedMainGirderMembersOnly) {
  DataSet ds;
  // Nose 3 m, connection 1.5 m, main girder 10 + 12.25 m, then a member
  // past the count.
  const std::pair<Byte, double> members[] = {{0, 3}, {1, 1.5}, {2, 10}, {2, 12.25}, {2, 100}};
  ds.Members.clear();
  for (const auto& [kind, length] : members) {
    MemberRecord m;
    m.Kind = kind;
    m.Length = length;
    ds.Members.push_back(m);
  }
  // Only the first MemberCount records are read and only kind 2 adds, so 4 gives 10 + 12.25 =
  // 22.25.
  ds.MemberCount = 4;
  EXPECT_EQ(MainGirderLength(ds), 22.25);
  ds.MemberCount = 9;  // a count past the members read
  // The count is cut to the five records present, so the member past the old count adds too: 10 +
  // 12.25 + 100 = 122.25.
  EXPECT_EQ(MainGirderLength(ds), 122.25);
  // A negative count reads no member and gives 0.
  ds.MemberCount = -1;
  EXPECT_EQ(MainGirderLength(ds), 0);
}

TEST(FormatNumberOrPlain, FigureFormatsOrThePlainNumberWhereTheFormatIsRefused) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {2.5, "0.000", "2.500"},
      {1234.5, "#,##0.0", "1,234.5"},
      {-0.0766 * 1000, "0", "-77"},
      {2.5, "0.0.0", "2.5"},  // two points: not a format, the plain number
      {1.0 / 3, "0.#0", "0.333333333333333"},
  };
  // A refused pattern yields the plain number, up to 15 significant digits as the 0.#0 case shows;
  // -76.6 with the pattern 0 rounds to -77.
  for (const Case& c : cases) EXPECT_EQ(formatNumberOrPlain(c.value, c.format), c.text) << c.format;
}

TEST(WriteAt, TextAtThePointWithTheCurrentSettings) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  c.beginDrawing();
  // Size and alignment are set before the call, so WriteAt must take them from the canvas rather
  // than set its own.
  c.setFontSize(120);
  c.setTextAlign(AlignEnd);
  WriteAt(c, 300, -40, "P1");
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "P1");
  EXPECT_EQ(c.texts()[0].x, 300);
  EXPECT_EQ(c.texts()[0].y, -40);
  EXPECT_EQ(c.texts()[0].fontSize, 120);
  EXPECT_EQ(c.texts()[0].align, AlignEnd);
}

TEST(ThinBlackPen, ReplacesAnyPen) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  c.beginDrawing();
  // Width 40, dots and red are set first, so each pen field is shown to be reset to width 0, solid
  // and black.
  c.setPenWidth(40);
  c.setPenStyle(PenDot);
  c.setPenColor(MakeRgb(255, 0, 0));
  ThinBlackPen(c);
  c.drawLine(0, 0, 1, 1);
  ASSERT_EQ(c.lines().size(), 1u);
  EXPECT_EQ(c.lines()[0].pen.width, 0);
  EXPECT_EQ(c.lines()[0].pen.style, PenSolid);
  EXPECT_EQ(c.lines()[0].pen.color, Black);
}

TEST(DrawBox, BottomRightTopLeftWithTheCurrentPen) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  c.beginDrawing();
  c.setPenWidth(12);
  // For x1 = 10, y1 = 20, x2 = 50, y2 = 80 the sides run from (10, 20) along the bottom, then up
  // the right, back along the top, and down the left.
  DrawBox(c, 10, 20, 50, 80);
  struct Side {
    double x1, y1, x2, y2;
  } sides[] = {{10, 20, 50, 20}, {50, 20, 50, 80}, {50, 80, 10, 80}, {10, 80, 10, 20}};
  ASSERT_EQ(c.lines().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const CanvasLine& l = c.lines()[i];
    EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}),
              (std::vector<double>{sides[i].x1, sides[i].y1, sides[i].x2, sides[i].y2}))
        << i;
    EXPECT_EQ(l.pen.width, 12);
  }
}

// The nine points of a wave at x = 100 reaching 10, from y = 20 to 100.
TEST(DrawJointWave, NinePointsByEighthsSwingingRightThenLeft) {
  struct Case {
    // Offsets from x follow 0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7, 0 times the reach times swing;
    // swing 0.7 with reach 10 gives 4.9 and 7.
    double swing;
    std::vector<CanvasPoint> points;
  } cases[] = {
      {1.0,
       {{100, 20},
        {107, 30},
        {110, 40},
        {107, 50},
        {100, 60},
        {93, 70},
        {90, 80},
        {93, 90},
        {100, 100}}},
      {0.7,
       {{100, 20},
        {104.9, 30},
        {107, 40},
        {104.9, 50},
        {100, 60},
        {95.1, 70},
        {93, 80},
        {95.1, 90},
        {100, 100}}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.swing);
    Canvas c(metrics);
    c.beginDrawing();
    c.setPenWidth(7);
    DrawJointWave(
        c, 100, 10, [](double t) { return 20 + 80 * t; }, k.swing);
    ASSERT_EQ(c.lines().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
      const CanvasLine& l = c.lines()[i];
      EXPECT_NEAR(l.x1, k.points[i].x, 1e-9) << i;
      EXPECT_NEAR(l.y1, k.points[i].y, 1e-9) << i;
      EXPECT_NEAR(l.x2, k.points[i + 1].x, 1e-9) << i;
      EXPECT_NEAR(l.y2, k.points[i + 1].y, 1e-9) << i;
      EXPECT_EQ(l.pen.width, 7);  // the caller's pen
    }
  }
}

TEST(DrawJointWave, HeightsComeFromTheCallersMapping) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  c.beginDrawing();
  std::vector<double> asked;
  // No swing is passed here, so its default applies; only the t values asked and the resulting
  // heights are checked.
  DrawJointWave(c, 0, 1, [&](double t) {
    asked.push_back(t);
    return t * t;
  });
  ASSERT_EQ(c.lines().size(), 8u);
  // The fourth stroke starts at t = 3 / 8 = 0.375, so its y is 0.375 squared.
  EXPECT_DOUBLE_EQ(c.lines()[3].y1, 0.375 * 0.375);
  EXPECT_DOUBLE_EQ(c.lines()[7].y2, 1);
  // Each stroke asks for both its ends, from 0 up to 1.
  ASSERT_EQ(asked.size(), 16u);
  EXPECT_EQ(*std::min_element(asked.begin(), asked.end()), 0);
  EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), 1);
}

TEST(DrawStaleChartNotice, TheMessageAloneCentredInTheWindow) {
  FixedTextMetrics metrics;
  Canvas c(metrics);
  // 4000 wide from x = 1000, 6000 high from y = 9000 downwards to 3000.
  c.setLogicalWindow(1000, 4000, 9000, -6000);
  c.beginDrawing();
  // Angle 900 and red are set first, so the test shows the notice resets the text angle to 0 and
  // the colour to black.
  c.setTextAngle(900);
  c.setTextColor(MakeRgb(255, 0, 0));
  DrawStaleChartNotice(c);
  ASSERT_EQ(c.items().size(), 1u);
  const CanvasText& t = c.texts()[0];
  EXPECT_EQ(t.text, "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_DOUBLE_EQ(t.fontSize, 180);  // 3 % of the height
  // 3000 is 1000 + 4000 / 2, and 6000 is 9000 - 6000 / 2; the extra 90 is half of the 180 font
  // size.
  EXPECT_DOUBLE_EQ(t.x, 3000);
  EXPECT_DOUBLE_EQ(t.y, 6000 + 90);  // the middle, raised half a text height
  EXPECT_EQ(t.align, AlignCentre);
  EXPECT_EQ(t.angle, 0);
  EXPECT_EQ(t.color, Black);
}

}  // namespace
}  // namespace girvane
