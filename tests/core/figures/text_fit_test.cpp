#include "figures/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/text_metrics.h"

namespace girvane {
namespace {

// A page of 11520 x 8640 twips on a logical window of 20000 x 20000, as the
// model figure has it: an x unit is 4/3 of a y unit on the page. Fixed
// metrics: a byte is half an em wide, a line lineHeight em high.
Canvas Page(const TextMetrics& metrics, double fontSize) {
  Canvas c(metrics);
  c.setLogicalWindow(0, 20000, 20000, -20000);
  c.setPageSize(11520, 8640);
  c.setFontSize(fontSize);
  c.setTextAlign(AlignCentre);
  return c;
}

TEST(TextRowStep, ThePartsStepUnlessALineOfTheFontIsTaller) {
  struct Case {
    double lineHeight, step, expected;
  } cases[] = {
      {0.3, 200, 200},         // the font's line fits: the figure's own step
      {1.0, 200, 1.05 * 300},  // a 300-unit line with a little air
      {1.0, 400, 400},         // never tighter than the step given
  };
  for (const Case& c : cases) {
    FixedTextMetrics metrics(c.lineHeight);
    Canvas canvas = Page(metrics, 300);
    EXPECT_DOUBLE_EQ(TextRowStep(canvas, c.step), c.expected) << c.lineHeight << " " << c.step;
  }
}

TEST(TextWidthAlongY, AQuarterTurnedTextIsMeasuredInYUnits) {
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics, 300);
  // Eight bytes: four ems of 300 y units; across the page 3/4 of that in x.
  EXPECT_DOUBLE_EQ(canvas.textWidth("ABCDEFGH"), 900);
  EXPECT_DOUBLE_EQ(TextWidthAlongY(canvas, "ABCDEFGH"), 1200);
}

TEST(DrawTextWithin, ShrinksOnlyATextWiderThanItsRoom) {
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics, 300);
  DrawTextWithin(canvas, "ABCDEFGH", 1000);  // 900 wide: fits
  DrawTextWithin(canvas, "ABCDEFGH", 450);   // half the room: half the size
  ASSERT_EQ(canvas.texts().size(), 2u);
  EXPECT_DOUBLE_EQ(canvas.texts()[0].fontSize, 300);
  EXPECT_DOUBLE_EQ(canvas.texts()[1].fontSize, 150);
  EXPECT_DOUBLE_EQ(canvas.fontSize(), 300);  // restored
}

TEST(DrawLabelRow, NeighboursShrinkAlikeUntilTheyKeepAGap) {
  FixedTextMetrics metrics;
  Canvas canvas = Page(metrics, 300);
  // Four-byte labels are 450 x units wide. 1000 apart they fit; 300 apart
  // both of a pair shrink to 0.92 * 300 / 450 of their size; a label in
  // another row is no neighbour; the first stays right of left.
  const std::vector<RowLabel> labels = {{2000, 100, "AAAA"}, {3000, 100, "BBBB"},
                                        {3300, 100, "CCCC"}, {3300, 50, "DDDD"},
                                        {5000, 100, "EEEE"}, {5000, 100, ""}};
  DrawLabelRow(canvas, labels, 1900, 20000);
  ASSERT_EQ(canvas.texts().size(), labels.size());
  const double pair = 0.92 * 300 / 450;
  const double first = 100 / 225.0;  // its half width may reach 100 left
  const double expected[] = {first, pair, pair, 1, 1, 1};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_NEAR(canvas.texts()[i].fontSize, 300 * expected[i], 1e-9) << labels[i].text;
    EXPECT_DOUBLE_EQ(canvas.texts()[i].x, labels[i].x);
    EXPECT_DOUBLE_EQ(canvas.texts()[i].y, labels[i].y);
  }
  // Labels given one row share it whatever their y.
  Canvas shared = Page(metrics, 300);
  const std::vector<RowLabel> row = {{3000, 100, "BBBB", 0.0}, {3300, 90, "CCCC", 0.0}};
  DrawLabelRow(shared, row, 0, 20000);
  EXPECT_NEAR(shared.texts()[0].fontSize, 300 * pair, 1e-9);
  EXPECT_NEAR(shared.texts()[1].fontSize, 300 * pair, 1e-9);
}

}  // namespace
}  // namespace girvane
