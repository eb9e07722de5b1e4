#include "figures/dimension.h"

#include "figures/axis_in_use.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include "core/figures/texts_apart.h"

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

// Window 20000 x 20000 on 11520 x 8640 twips. The dimension font is 280
// units high (120.96 twips), so "A" is 60.48 twips = 105 x units wide.
Canvas Page(const TextMetrics& metrics) {
  Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  canvas.beginDrawing();
  return canvas;
}

const std::string Labels[] = {"S1", "S2", "S3"};
const double Lengths[] = {2.0, 3.0, 5.0};

std::vector<const CanvasText*> TextsAt(const Canvas& canvas, double y) {
  std::vector<const CanvasText*> found;
  for (const CanvasText& t : canvas.texts())
    if (std::abs(t.y - y) < 1e-9) found.push_back(&t);
  return found;
}

TEST(DrawDimension, ChainOfThreeFillsTheRangeWithAlternatingValues) {
  FixedTextMetrics metrics(kLowLines);
  Canvas canvas = Page(metrics);
  DisplaySettings settings;
  DrawDimension(canvas, settings, 1000, 11000, 14400, 13600, 14600, Labels, Lengths, 1, 1);
  // Per segment: the dimension line with two open heads, two extension lines.
  ASSERT_EQ(canvas.lines().size(), 3u * 7u);
  const double starts[] = {1000, 3000, 6000};
  const double ends[] = {3000, 6000, 11000};
  for (int i = 0; i < 3; ++i) {
    const CanvasLine& line = canvas.lines()[static_cast<std::size_t>(i * 7)];
    EXPECT_DOUBLE_EQ(line.x1, starts[i]);
    EXPECT_DOUBLE_EQ(line.x2, ends[i]);
    EXPECT_EQ(line.y1, 14400);
    const CanvasLine& left = canvas.lines()[static_cast<std::size_t>(i * 7 + 5)];
    const CanvasLine& right = canvas.lines()[static_cast<std::size_t>(i * 7 + 6)];
    EXPECT_EQ(left.x1, starts[i]);
    EXPECT_EQ(left.y1, 13600);
    EXPECT_EQ(left.y2, 14500);  // halfway between the line and the reference
    EXPECT_EQ(right.x1, ends[i]);
  }
  // Values 1.3 w and 2.3 w above the line, formatted with FigModelFmtDim.
  auto low = TextsAt(canvas, 14400 + 105 * 1.3);
  auto high = TextsAt(canvas, 14400 + 105 * 2.3);
  ASSERT_EQ(low.size(), 2u);
  ASSERT_EQ(high.size(), 1u);
  EXPECT_EQ(low[0]->text, "2.0000");
  EXPECT_DOUBLE_EQ(low[0]->x, 2000);
  EXPECT_EQ(low[1]->text, "5.0000");
  EXPECT_DOUBLE_EQ(low[1]->x, 8500);
  EXPECT_EQ(high[0]->text, "3.0000");
  EXPECT_EQ(high[0]->align, AlignCentre);
  EXPECT_DOUBLE_EQ(high[0]->fontSize, 280);
  // Labels one "A" below the middle of the extension lines.
  auto labels = TextsAt(canvas, 14500 - 105);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2]->text, "S3");
  EXPECT_DOUBLE_EQ(labels[2]->x, 8500);
}

// 36 equal segments over 10000 units: a value ("1.0000", 630 units wide
// and a gap of 52.5) finds no room two segments on, but three. Rows of a
// font of whole-em lines are 294 apart. The first value, centred on its
// segment, would reach past the window's left edge: it begins there, nearer
// its neighbours. A chain allowed three rows above its line puts each value
// apart from the others but one, which those around it leave no clear
// place and which is not drawn, never over them; allowed four, it takes
// the fourth. By default its values reach no higher than its
// extension lines reach below it, here two rows, which hold two values of
// every three: the third finds no clear place in either and is not drawn.
TEST(DrawDimension, ValuesTakeFurtherRowsAsHighAsTheChainAllows) {
  FixedTextMetrics metrics;
  const std::vector<double> lengths(36, 1.0);
  struct Case {
    std::optional<double> top;
    double foot;
    std::size_t rows, drawn, lost;
  } cases[] = {{5000 + 294 * 3.3 + 1, 4000, 3, 35, 1},
               {5000 + 294 * 4.3 + 1, 4000, 4, 36, 0},
               {std::nullopt, 4300, 2, 24, 12}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows);
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    const DimensionChain chain{0, 10000, 5000, k.foot, 5020, {}, lengths, 0, 1, k.top};
    DrawDimensionLines(canvas, settings, chain);
    EXPECT_EQ(DrawDimensionTexts(canvas, settings, chain), k.lost);
    ASSERT_EQ(canvas.texts().size(), k.drawn);
    std::set<double> rows;
    for (std::size_t i = 0; i < canvas.texts().size(); ++i) {
      const CanvasText& a = canvas.texts()[i];
      EXPECT_EQ(a.text, "1.0000");
      // Each at its own segment's middle, the first beginning at the edge.
      const double segment = a.x / (10000.0 / 36) - 0.5;
      if (a.x - 315 < 1e-6) {
        EXPECT_NEAR(a.x, 315, 1e-6);
      } else {
        EXPECT_NEAR(segment, std::round(segment), 1e-6);
      }
      rows.insert(a.y);
      for (std::size_t j = 0; j < i; ++j) {
        const CanvasText& b = canvas.texts()[j];
        EXPECT_FALSE(b.y == a.y && std::abs(a.x - b.x) < 630 + 52.5 - 1e-6)
            << "values at " << b.x << " and " << a.x << " over each other";
      }
    }
    EXPECT_EQ(rows.size(), k.rows);
    for (double y : rows) EXPECT_LE(y, k.top.value_or(5700));
  }
}

// "1.0000" is 630 units wide and keeps a gap of 52.5 from its neighbours in
// a row: equal segments 700 apart hold their values in one row, 670 apart
// do not, nor does a value reaching past the window's right edge. A chain
// whose values stand apart in one row, given that row alone, puts them all
// in it.
TEST(DimensionValueRows, OneRowWhereTheValuesStandApartInIt) {
  FixedTextMetrics metrics;
  struct Case {
    const char* what;
    double xStart, xEnd;
    std::size_t segments;
    int rows;
  } cases[] = {{"700 apart", 0, 7000, 10, 1},
               {"670 apart", 0, 6700, 10, 2},
               {"one segment at the right edge", 19000, 20000, 1, 1},
               {"one segment past the right edge", 19500, 20100, 1, 2},
               {"one segment past the left edge", -100, 500, 1, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::vector<double> lengths(k.segments, 1.0);
    const DimensionChain chain{k.xStart, k.xEnd,  5000, 4000, 5020,
                               {},       lengths, 0,    1,    5000 + 294 * 1.3 + 1};
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    EXPECT_EQ(DimensionValueRows(canvas, settings, chain), k.rows);
    if (k.rows != 1) continue;
    DrawDimensionLines(canvas, settings, chain);
    DrawDimensionTexts(canvas, settings, chain);
    ASSERT_EQ(canvas.texts().size(), k.segments);
    for (std::size_t i = 0; i < k.segments; ++i) {
      EXPECT_DOUBLE_EQ(canvas.texts()[i].y, 5000 + 294 * 1.3);
      if (i > 0) {
        EXPECT_GE(canvas.texts()[i].x - canvas.texts()[i - 1].x, 630 + 52.5);
      }
    }
  }
}

// Twelve segments of 300 units: every three neighbouring values need three
// rows. A line across the third row over the fourth and fifth values
// leaves it to the others: taken value after value from the left, the
// fifth would find no row; the chain's values are placed together, so the
// rows turn the other way round from the start.
TEST(DrawDimension, ValuesGoBackForARowThatALineCloses) {
  FixedTextMetrics metrics;
  const std::vector<double> lengths(12, 1.0);
  const double top = 5000 + 294 * 3.3 + 1;
  Canvas canvas = Page(metrics);
  DisplaySettings settings;
  const DimensionChain chain{1000, 4600, 5000, 4000, 5020, {}, lengths, 0, 1, top};
  DrawDimensionLines(canvas, settings, chain);
  canvas.drawLine(2500, 5000 + 294 * 2.5, 2500, 5000 + 294 * 3.5);
  DrawDimensionTexts(canvas, settings, chain);
  ASSERT_EQ(canvas.texts().size(), lengths.size());
  const double third = 5000 + 294 * 3.3;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const CanvasText& a = canvas.texts()[i];
    EXPECT_NEAR(a.x, 1000 + 300 * (static_cast<double>(i) + 0.5), 1e-6);
    if (i == 4 || i == 5) {
      EXPECT_NE(a.y, third) << i;
    }
    for (std::size_t j = 0; j < i; ++j) {
      const CanvasText& b = canvas.texts()[j];
      if (b.y == a.y) {
        EXPECT_GE(a.x - b.x, 630 + 52.5 - 1e-6) << i << " " << j;
      }
    }
  }
  EXPECT_EQ(canvas.texts()[0].y, third);
}

TEST(DrawDimension, LabelsNeedBothSwitchesLengthsTheirOwn) {
  FixedTextMetrics metrics(kLowLines);
  struct Case {
    int showName, showLabels, showLengths;
    std::size_t texts;
  };
  const Case cases[] = {{1, 1, 1, 6}, {0, 1, 1, 3}, {1, 0, 1, 3}, {1, 1, 0, 3}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelShowName = static_cast<Byte>(c.showName);
    DrawDimension(canvas, settings, 4000, 16000, 5000, 4000, 5020, Labels, Lengths, c.showLabels,
                  c.showLengths);
    EXPECT_EQ(canvas.texts().size(), c.texts) << c.showName << c.showLabels << c.showLengths;
  }
}

// Long names over ten short segments find room only in rows further and
// further down: with room for all of them they stand whole, the lowest
// well below the first rows; a chain with a bottom for its names keeps
// every name above it, the ones without room there cut at their front or,
// with no room even so, left out: none over another.
TEST(DrawDimension, LabelsStayAboveTheBottomTheChainSets) {
  FixedTextMetrics metrics;
  const std::vector<double> lengths(10, 1.0);
  const std::vector<std::string> labels(10, std::string(30, 'N'));
  const std::optional<double> bottoms[] = {std::nullopt, 5010 - 4 * 294.0};
  for (const std::optional<double>& bottom : bottoms) {
    SCOPED_TRACE(bottom.has_value());
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelShowName = 1;
    DimensionChain chain{4000, 6000, 5000, 4000, 5020, labels, lengths, 1, 0, std::nullopt, 20, 1};
    chain.labelsBottom = bottom;
    DrawDimensionLines(canvas, settings, chain);
    DrawDimensionTexts(canvas, settings, chain);
    if (bottom) {
      EXPECT_GE(canvas.texts().size(), 2u);
      EXPECT_LE(canvas.texts().size(), labels.size());
    } else {
      ASSERT_EQ(canvas.texts().size(), labels.size());
    }
    EXPECT_EQ(testing::TextsOverTexts(canvas), std::vector<std::string>());
    bool cut = false;
    double lowest = 5000;
    std::vector<PageBox> boxes;
    for (const CanvasText& text : canvas.texts()) {
      cut = cut || text.text.starts_with("\xE2\x80\xA6");
      canvas.setFontSize(text.fontSize);
      boxes.push_back(TextBoxAt(canvas, text.x, text.y, text.align, text.text));
      lowest = std::min(lowest, boxes.back().bottom);
    }
    Canvas linesOnly = Page(metrics);
    DrawDimensionLines(linesOnly, settings, chain);
    const FreeRoom lines(linesOnly);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(lines.clear(boxes[i], 0)) << canvas.texts()[i].text;
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0));
    }
    if (bottom) {
      EXPECT_GE(lowest, *bottom);
    } else {
      EXPECT_FALSE(cut);
      EXPECT_LT(lowest, 5010 - 6 * 294.0);
    }
  }
}

// Twenty segments of 100 units, each with a long name, and two rows above
// the bottom the chain sets: the names cannot all stand, even cut. Those
// with no clear room are left out, none drawn over another or over an
// extension line, none below the bottom; with room below, more stand, in
// the rows past their own.
TEST(DrawDimension, LabelsWithNoRoomEvenCutAreLeftOutNotDrawnOver) {
  FixedTextMetrics metrics;
  const std::vector<double> lengths(20, 1.0);
  const std::vector<std::string> labels(20, std::string(30, 'N'));
  // Rows 294 apart hanging from 5010: the second ends at 4142.
  const double bottom = 4100;
  std::size_t inTwoRows = 0;
  for (const bool roomBelow : {false, true}) {
    SCOPED_TRACE(roomBelow ? "room below" : "two rows");
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelShowName = 1;
    DimensionChain chain{4000, 6000, 5000, 4000, 5020, labels, lengths, 1, 0, std::nullopt, 2, 1};
    if (!roomBelow) chain.labelsBottom = bottom;
    DrawDimensionLines(canvas, settings, chain);
    DrawDimensionTexts(canvas, settings, chain);
    EXPECT_EQ(testing::TextsOverTexts(canvas), std::vector<std::string>());
    EXPECT_EQ(testing::TextsCrossed(canvas), std::vector<std::string>());
    double lowest = 5000;
    for (const CanvasText& text : canvas.texts())
      lowest = std::min(lowest, testing::DrawnBox(canvas, text).bottom);
    if (roomBelow) {
      EXPECT_GT(canvas.texts().size(), inTwoRows);
      EXPECT_LT(lowest, bottom);
    } else {
      inTwoRows = canvas.texts().size();
      EXPECT_LT(inTwoRows, labels.size());
      EXPECT_GE(inTwoRows, 2u);
      EXPECT_GE(lowest, bottom);
    }
  }
}

// Three values side by side over a line, the middle one's every row
// crossed by a mark kept clear: the other two take their rows, and the
// middle one, clear nowhere, is left out and counted rather than drawn at
// its first place over the mark.
TEST(PlaceValuesApart, AValueClearNowhereIsLeftOutAndCounted) {
  FixedTextMetrics metrics(kLowLines);
  Canvas canvas = Page(metrics);
  canvas.setFontSize(280);
  const double width = canvas.textWidth("123.456");
  const double base = 10000, step = 300, top = base + 6 * step;
  const std::vector<LineValue> values = {
      {5000, "123.456"}, {5000 + width, "234.567"}, {5000 + 2 * width, "345.678"}};
  const PageBox mark{5000 + width - 1, base - step, 5000 + width + 1, top + 2 * step};
  FreeRoom room(canvas);
  room.keepClear({mark});
  const double gap = TextGap(canvas);
  ASSERT_LT(gap, width / 2 - 1);  // the mark lies a gap clear of the outer two
  EXPECT_EQ(PlaceValuesApart(canvas, room, values, base, step, 1.2, top, gap), 1u);
  ASSERT_EQ(canvas.texts().size(), 2u);
  EXPECT_EQ(canvas.texts()[0].text, "123.456");
  EXPECT_EQ(canvas.texts()[1].text, "345.678");
  for (const CanvasText& text : canvas.texts()) {
    const PageBox box = testing::DrawnBox(canvas, text);
    EXPECT_TRUE(box.right < mark.left || box.left > mark.right) << text.text;
  }
}

// Two values at one x with two rows, the upper one taken by a mark kept
// clear: both are clear in the lower row alone, so no choice stands them
// apart and each takes the first place the one before leaves it. The first
// takes the lower row; the second, left no clear place, is counted and not
// drawn over it.
TEST(PlaceValuesApart, AValueTheOthersLeaveNoPlaceIsLeftOutAndCounted) {
  FixedTextMetrics metrics(kLowLines);
  Canvas canvas = Page(metrics);
  canvas.setFontSize(280);
  const double base = 10000, step = 300, offset = 1.2;
  const double lower = base + step * offset, upper = lower + step;
  const double top = upper + step / 2;  // no third row
  const std::vector<LineValue> values = {{5000, "123.456"}, {5000, "234.567"}};
  FreeRoom room(canvas);
  room.keepClear({{3000, upper - step / 2, 7000, upper}});
  EXPECT_EQ(PlaceValuesApart(canvas, room, values, base, step, offset, top, TextGap(canvas)), 1u);
  ASSERT_EQ(canvas.texts().size(), 1u);
  EXPECT_EQ(canvas.texts()[0].text, "123.456");
  EXPECT_DOUBLE_EQ(canvas.texts()[0].y, lower);
}

// A value whose two rows are taken where it stands centred, as a short
// segment's between long ones finds them taken by its neighbours' values:
// with a height to stand aside up to, it is drawn shifted along a row as
// long as it still spans its x by a gap, else centred in a row above its
// own up to that height; else, and without such a height, it is left out.
// Counted as having no place of its own in each case, so that the figure
// still gives its values more rows where it can.
TEST(PlaceValuesApart, AValueWithNoPlaceOfItsOwnStandsAsideStillOverItsX) {
  FixedTextMetrics metrics(kLowLines);
  Canvas probe = Page(metrics);
  probe.setFontSize(280);
  const double x = 5000, width = probe.textWidth("1.5000"), gap = TextGap(probe);
  ASSERT_LT(width / 4 + gap, width / 2 - gap);  // a shift past the block still spans x
  const double base = 10000, step = 300, offset = 1.2;
  const double lower = base + step * offset, upper = lower + step, above = upper + step;
  const double top = upper + step / 2;  // two rows of its own
  const PageBox leftPart{x - width, base, x - width / 4, upper};
  const PageBox allButASliver{x - width, base, x + width / 2 - gap, upper};
  const PageBox whole{x - width, base, x + width, upper};
  struct Case {
    const char* what;
    PageBox taken;
    std::optional<double> asideTop;
    bool drawn;
    double y;
  };
  const Case cases[] = {
      {"its left part taken in both rows", leftPart, top, true, lower},
      {"the same, no height to stand aside up to", leftPart, std::nullopt, false, 0},
      {"all but a sliver taken, no row above", allButASliver, top, false, 0},
      {"both rows taken whole, the row above clear", whole, above + step / 2, true, above},
      {"the same, the row above past the height", whole, above - step / 2, false, 0},
      {"the same, no height to stand aside up to", whole, std::nullopt, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas = Page(metrics);
    canvas.setFontSize(280);
    FreeRoom room(canvas);
    room.keepClear({c.taken});
    const std::vector<LineValue> values = {{x, "1.5000"}};
    EXPECT_EQ(PlaceValuesApart(canvas, room, values, base, step, offset, top, gap, c.asideTop), 1u);
    ASSERT_EQ(canvas.texts().size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    const CanvasText& text = canvas.texts()[0];
    EXPECT_DOUBLE_EQ(text.y, c.y);
    const PageBox box = testing::DrawnBox(canvas, text);
    EXPECT_LE(box.left, x - gap);
    EXPECT_GE(box.right, x + gap);
    EXPECT_FALSE(TextOnText(box, c.taken, gap));
  }
}

// Three short segments at the right end of the window, each with a long
// name: under their segments and right of them every row runs past the
// window, so each name stands whole left of its own segment, in the first
// row there that its neighbours and the extension lines leave clear, each
// in a row of its own.
TEST(DrawDimension, LabelsOfShortSegmentsStandBesideThemInFurtherRows) {
  FixedTextMetrics metrics;
  const std::vector<double> lengths = {10.0, 0.1, 0.1, 0.1};
  const std::string name(30, 'N');
  const std::vector<std::string> labels = {"A", name + "1", name + "2", name + "3"};
  Canvas canvas = Page(metrics);
  DisplaySettings settings;
  settings.FigModelShowName = 1;
  const DimensionChain chain{4000,    19800, 5000, 4000,         5020, labels,
                             lengths, 1,     0,    std::nullopt, 6,    1};
  DrawDimensionLines(canvas, settings, chain);
  DrawDimensionTexts(canvas, settings, chain);
  std::set<double> rows;
  for (const CanvasText& text : canvas.texts()) {
    EXPECT_FALSE(text.text.starts_with("\xE2\x80\xA6")) << text.text;
    if (text.text == "A") continue;
    canvas.setFontSize(text.fontSize);
    const PageBox box = TextBoxAt(canvas, text.x, text.y, text.align, text.text);
    const double segment = 15800 / 10.3 * 0.1;
    const int number = text.text.back() - '0';
    EXPECT_LE(box.right, 19800 - (4 - number) * segment) << text.text;
    EXPECT_EQ(text.align, AlignEnd) << text.text;
    rows.insert(text.y);
  }
  EXPECT_EQ(rows.size(), 3u);
}

// Long names of short segments between and after long ones, in a chain
// of few rows: placed along the chain from its start, the names before a
// short segment took the rows beside it, its only room, and it was cut.
// Placed in another order where that cuts fewer, each name stands whole,
// inside the window and clear of the others.
TEST(DrawDimension, LabelsOfShortSegmentsFindTheRoomTheNamesBeforeThemWouldTake) {
  FixedTextMetrics metrics;
  struct Case {
    std::vector<double> lengths;
    int rows;
  } cases[] = {{{10, 0.3, 3, 0.3}, 3}, {{5, 1, 1, 1, 0.2, 0.2}, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lengths.size());
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < k.lengths.size(); ++i)
      labels.push_back(std::string(30, 'N') + std::to_string(i + 1));
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelShowName = 1;
    const DimensionChain chain{4000,      19800, 5000, 4000,         5020,   labels,
                               k.lengths, 1,     0,    std::nullopt, k.rows, 1};
    DrawDimensionLines(canvas, settings, chain);
    DrawDimensionTexts(canvas, settings, chain);
    std::vector<PageBox> boxes;
    std::multiset<std::string> drawn;
    for (const CanvasText& text : canvas.texts()) {
      drawn.insert(text.text);
      canvas.setFontSize(text.fontSize);
      const PageBox box = TextBoxAt(canvas, text.x, text.y, text.align, text.text);
      EXPECT_GE(box.left, 0) << text.text;
      EXPECT_LE(box.right, 20000) << text.text;
      for (const PageBox& other : boxes) EXPECT_FALSE(TextOnText(box, other, 0)) << text.text;
      boxes.push_back(box);
    }
    EXPECT_EQ(drawn, std::multiset<std::string>(labels.begin(), labels.end()));
  }
}

TEST(DrawDimension, HorizontalRatioShortensTheHeads) {
  FixedTextMetrics metrics(kLowLines);
  struct Case {
    double ratio;
    double head;
  };
  // Heads are |height| / 150 / ratio; a ratio of 0 or less counts as 1.
  const Case cases[] = {
      {1.0, 20000.0 / 150}, {2.0, 20000.0 / 300}, {0.0, 20000.0 / 150}, {-3.0, 20000.0 / 150}};
  for (const Case& c : cases) {
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelRatioH = c.ratio;
    DrawDimension(canvas, settings, 0, 10000, 5000, 4000, 6000, Labels, Lengths, 1, 1);
    const CanvasLine& stroke = canvas.lines()[1];
    EXPECT_NEAR(std::hypot(stroke.x2 - stroke.x1, stroke.y2 - stroke.y1), c.head, 1e-9) << c.ratio;
  }
}

TEST(DrawDimension, NothingForAChainWithoutLength) {
  FixedTextMetrics metrics(kLowLines);
  DisplaySettings settings;
  const double zero[] = {0.0, 0.0};
  const double negative[] = {2.0, -3.0};
  for (std::span<const double> lengths :
       {std::span<const double>(zero), std::span<const double>(negative),
        std::span<const double>()}) {
    Canvas canvas = Page(metrics);
    DrawDimension(canvas, settings, 0, 10000, 5000, 4000, 6000, Labels, lengths, 1, 1);
    EXPECT_TRUE(canvas.items().empty());
  }
}

TEST(ScaleInUse, TakesTheComputedTripleOnlyWhileAutomatic) {
  AxisScaleRecord scale{
      .Auto = 1, .AutoMin = -10, .AutoMax = 30, .AutoStep = 5, .Min = 0, .Max = 100, .Step = 25};
  EXPECT_EQ(ScaleInUse(scale), (AxisRange{-10, 30, 5}));
  scale.Auto = 0;
  EXPECT_EQ(ScaleInUse(scale), (AxisRange{0, 100, 25}));
  scale.Auto = 7;
  EXPECT_EQ(ScaleInUse(scale), (AxisRange{-10, 30, 5}));
}

// Twelve segments of 1000 units, each named by 30 characters (3150 units
// on one line), with six rows down to the bottom the chain sets: placed one
// after another, each at its first clear place, the names leave three
// with no room whole; packed as crowded node names are, narrow between
// their neighbours, every name stands whole, on none of the others,
// above the bottom and across its segment's middle.
TEST(DrawDimension, CrowdedLabelsArePackedWhereOneAfterAnotherCutsSome) {
  FixedTextMetrics metrics;
  constexpr int Count = 12;
  const std::vector<double> lengths(Count, 1.0);
  std::vector<std::string> labels;
  for (int i = 0; i < Count; ++i) {
    labels.emplace_back(31, 'N');
    labels.back().back() = static_cast<char>('A' + i);
  }
  const double bottom = 5010 - 6 * 294.0;
  for (bool pack : {false, true}) {
    SCOPED_TRACE(pack);
    Canvas canvas = Page(metrics);
    DisplaySettings settings;
    settings.FigModelShowName = 1;
    DimensionChain chain{4000,    16000, 5000, 4000,         5020, labels,
                         lengths, 1,     0,    std::nullopt, 30,   12};
    chain.labelsBottom = bottom;
    chain.packLabels = pack;
    DrawDimensionLines(canvas, settings, chain);
    DrawDimensionTexts(canvas, settings, chain);
    std::vector<PageBox> boxes;
    std::size_t cut = 0, letters = 0;
    for (const CanvasText& text : canvas.texts()) {
      canvas.setFontSize(text.fontSize);
      boxes.push_back(TextBoxAt(canvas, text.x, text.y, text.align, text.text));
      if (text.text.starts_with("\xE2\x80\xA6")) ++cut;
      letters += text.text.size();
      const char last = text.text.back();
      if (pack && last >= 'A' && last < 'A' + Count) {
        const double middle = 4000 + 1000 * (last - 'A') + 500;
        EXPECT_LE(boxes.back().left, middle) << text.text;
        EXPECT_GE(boxes.back().right, middle) << text.text;
      }
    }
    if (!pack) {
      EXPECT_EQ(cut, 3u);
      continue;
    }
    EXPECT_EQ(cut, 0u);
    EXPECT_EQ(letters, Count * 31u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].bottom, bottom) << canvas.texts()[i].text;
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0))
            << canvas.texts()[i].text << " / " << canvas.texts()[j].text;
    }
  }
}

}  // namespace
}  // namespace girvane
