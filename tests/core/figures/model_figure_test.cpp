#include "figures/model_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "core/figures/canvas_texts.h"
#include "core/figures/texts_apart.h"
#include "draw/canvas_fingerprint.h"
#include "figures/dimension.h"
#include "figures/model_girder.h"
#include "figures/model_loads.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

using testing::Text;
using testing::Texts;

// A girder of members with the given kinds and lengths; sections and blocks
// follow the members one to one unless a test changes them.
DataSet Girder(std::vector<std::pair<Byte, double>> members) {
  DataSet ds;
  ds.MemberCount = static_cast<Long>(members.size());
  ds.Members.assign(members.size() + 1, MemberRecord{});
  double x = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    MemberRecord& m = ds.Members[i];
    m.Kind = members[i].first;
    m.Length = members[i].second;
    m.XStart = x;
    x += m.Length;
    m.XEnd = x;
    m.NodeName = "N" + std::to_string(i + 1);
  }
  ds.Members.back().NodeName = "END";
  ds.MemberTotalLength = x;
  ds.SectionCount = ds.BlockCount = ds.MemberCount;
  ds.Sections.assign(members.size() + 1, SectionRecord{});
  ds.Blocks.assign(members.size() + 1, BlockRecord{});
  for (std::size_t i = 0; i < members.size(); ++i) {
    ds.Sections[i].Kind = ds.Blocks[i].Kind = members[i].first;
    ds.Sections[i].Length = ds.Blocks[i].Length = members[i].second;
    ds.Sections[i].Name = "SEC" + std::to_string(i + 1);
    ds.Blocks[i].Name = "BL" + std::to_string(i + 1);
  }
  ds.SectionTotalLength = ds.BlockTotalLength = x;
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

Canvas Page(const TextMetrics& metrics) {
  Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  canvas.beginDrawing();
  return canvas;
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

// "A" at the node font (300 units on 20000 x 20000 over 11520 x 8640 twips)
// is 112.5 x units wide.
constexpr double NodeTa = 112.5;

// A name stands whole on one line, or broken into lines drawn one under the
// other at one x; not where its parts stand apart or out of order, nor
// where it is cut.
TEST(NamesStandingWhole, OnOneLineOrInLinesOneUnderTheOther) {
  FixedTextMetrics metrics;
  Canvas c = Page(metrics);
  auto write = [&](double x, double y, const char* text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.drawText(text);
  };
  write(1000, 5000, "ONELINE");
  write(3000, 5000, "BRO");
  write(3000, 4800, "KEN");
  write(6000, 5000, "APA");
  write(6100, 4800, "RT");
  write(8000, 4800, "UPS");
  write(8000, 5000, "IDE");
  write(9000, 5000, "…UT");
  const std::vector<std::string> names = {"ONELINE", "BROKEN", "APART", "UPSIDE", "CUT", "", "BRO"};
  EXPECT_EQ(NamesStandingWhole(c, names),
            (std::vector<bool>{true, true, false, false, false, false, true}));
  EXPECT_EQ(NamesStandingWhole(c, names, 1),
            (std::vector<bool>{false, true, false, false, false, false, true}));
}

// A cut copy of a node name lying on another text or past the drawing is
// taken back, whether its name stands whole elsewhere or nowhere (the
// figure counts that name lost by its record); one lying clear stays, and
// so does a cut text that ends no node name.
TEST(LeaveOutCopiesOnOthers, OnlyCopiesOfNodeNamesOnAnotherTextOrPastTheDrawing) {
  struct Case {
    const char* name;
    const char* copy;
    double x;
    bool onAnother;
    bool takenBack;
  };
  const Case cases[] = {
      {"on another, its name whole elsewhere", "…1", 13000, true, true},
      {"on another, its name whole nowhere", "…2", 13000, true, true},
      {"past the drawing's edge", "…1", 19990, false, true},
      {"clear", "…1", 13000, false, false},
      {"on another, ending no node name", "…Q", 13000, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FixedTextMetrics metrics;
    DataSet ds = Girder({{2, 10}, {2, 10}, {2, 10}});
    ds.Members[0].NodeName = "AAAA1";
    ds.Members[2].NodeName = "BBBB2";
    Canvas c = Page(metrics);
    c.setFontSize(300);
    c.setTextAlign(AlignCentre);
    auto write = [&](double x, double y, const std::string& text) {
      c.setCurrentX(x);
      c.setCurrentY(y);
      c.drawText(text);
    };
    write(3000, 15000, "AAAA1");
    write(13000, 5000, k.onAnother ? "OTHERTEXT" : "");
    write(k.x, 5000, k.copy);
    LeaveOutCopiesOnOthers(c, ds, {});
    const bool kept = std::any_of(c.texts().begin(), c.texts().end(),
                                  [&](const CanvasText& t) { return t.text == k.copy; });
    EXPECT_EQ(kept, !k.takenBack);
    EXPECT_EQ(c.texts().size(), k.takenBack ? 2u : 3u);
  }
}

TEST(DrawModelGirder, OutlineHeightsByKindStandOnTheBase) {
  FixedTextMetrics metrics(kLowLines);
  Canvas c = Page(metrics);
  DataSet ds = Girder({{0, 10}, {1, 10}, {2, 20}});
  ds.SectionCount = ds.BlockCount = 0;
  DrawModelGirder(c, ds, 1000, 5000, 17000, 6000, 1.0, 0, 0);
  ASSERT_EQ(c.lines().size(), 12u);
  const double tops[] = {5500, 5800, 6000};
  const double lefts[] = {1000, 5000, 9000};
  for (int m = 0; m < 3; ++m) {
    const CanvasLine& right = c.lines()[static_cast<std::size_t>(m * 4 + 1)];
    EXPECT_EQ(right.y1, 5000);
    EXPECT_DOUBLE_EQ(right.y2, tops[m]);
    const CanvasLine& left = c.lines()[static_cast<std::size_t>(m * 4 + 3)];
    EXPECT_DOUBLE_EQ(left.x1, lefts[m]);
    EXPECT_DOUBLE_EQ(left.y1, tops[m]);
    // Outlines are 10 twips on the control: the page stands in for it.
    EXPECT_DOUBLE_EQ(left.pen.width, 20000.0 * 10 / 11520);
  }
  c.beginDrawing();
  c.setControlSize(5760, 4320);
  DrawModelGirder(c, ds, 1000, 5000, 17000, 6000, 1.0, 0, 0);
  EXPECT_DOUBLE_EQ(c.lines()[0].pen.width, 20000.0 * 10 / 5760);
}

std::vector<CanvasLine> Waves(const Canvas& c, double fromX, double toX) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (l.x1 != l.x2 && l.y1 != l.y2 && l.x1 > fromX && l.x1 < toX) found.push_back(l);
  return found;
}

TEST(DrawModelGirder, WavesOnlyBetweenBlocksOfOneKind) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{0, 10}, {1, 10}, {2, 10}, {2, 10}});
  ds.MemberCount = 0;  // members would draw no slanted lines anyway
  ds.SectionCount = 0;
  Canvas c = Page(metrics);
  // X1 - X0 = 16000 at ratio 2: d = 16000 / 250 / 2 = 32.
  DrawModelGirder(c, ds, 2000, 5000, 18000, 6000, 0.5, 0, 0);
  EXPECT_TRUE(Waves(c, 2000, 13000).empty());  // nose|connection, connection|main
  std::vector<CanvasLine> wave = Waves(c, 13000, 15000);
  ASSERT_EQ(wave.size(), 8u);  // at x = 14000, the full height
  EXPECT_DOUBLE_EQ(wave[0].x1, 14000);
  EXPECT_DOUBLE_EQ(wave[1].x2, 14032);  // a quarter up: x + d
  EXPECT_DOUBLE_EQ(wave[1].y2, 5250);
  EXPECT_DOUBLE_EQ(wave[5].x2, 13968);  // three quarters up: x - d
  EXPECT_DOUBLE_EQ(wave[5].y2, 5750);
  EXPECT_DOUBLE_EQ(wave[7].y2, 6000);
}

TEST(DrawModelGirder, NodeLabelsInOneOrTwoRows) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}});
  const double yN = 5000 - 0.1 * 1000;
  for (int k = 0; k <= 1; ++k) {
    Canvas c = Page(metrics);
    DrawModelGirder(c, ds, 1000, 5000, 11000, 6000, 1.0, 0, k);
    for (int n = 1; n <= 6; ++n) {
      const CanvasText* number = Text(c, std::to_string(n));
      ASSERT_NE(number, nullptr);
      int r = (n - 1) % (1 + k);
      EXPECT_DOUBLE_EQ(number->x, 1000 + 2000.0 * (n - 1));
      EXPECT_NEAR(number->y, yN - r * NodeTa, 1e-9) << k << " node " << n;
      const CanvasText* name = Text(c, n == 6 ? "END" : "N" + std::to_string(n));
      ASSERT_NE(name, nullptr);
      EXPECT_NEAR(name->y, number->y - (1 + k) * NodeTa, 1e-9) << k << " node " << n;
    }
  }
  ds.FigModelShowName = 0;
  Canvas c = Page(metrics);
  DrawModelGirder(c, ds, 1000, 5000, 11000, 6000, 1.0, 0, 0);
  EXPECT_EQ(c.texts().size(), 6u);
}

// A strip that draws no node names, or no names at all, is the strip of a
// data set naming nothing of that: the same drawing, item for item, with
// carriages and without, in one row of numbers and in two, long names
// crowded and short ones at ease.
TEST(DrawModelGirder, StripWithoutNamesDrawsAsADataSetNamingNothing) {
  FixedTextMetrics metrics(kLowLines);
  for (bool crowded : {false, true})
    for (int carriages : {0, 1})
      for (int rows : {0, 1})
        for (StripNames shown : {StripNames::NoNodeNames, StripNames::NoNames}) {
          DataSet ds = Girder({{2, 10}, {2, 3}, {2, 3}, {2, 10}, {2, 2}});
          if (crowded)
            for (MemberRecord& member : ds.Members)
              member.NodeName = "格点名称がとても長い" + member.NodeName;
          ds.CarriageCount = 2;
          ds.Carriages = {{.Name = "送出し設備A", .NodeNo = 1}, {.Name = "M3", .NodeNo = 3}, {}};
          DataSet named = ds;
          if (shown == StripNames::NoNodeNames)
            for (MemberRecord& member : named.Members) member.NodeName.clear();
          else
            named.FigModelShowName = 0;
          Canvas expected = Page(metrics);
          DrawModelGirder(expected, named, 1000, 5000, 7000, 5200, 1.0, carriages, rows);
          Canvas drawn = Page(metrics);
          DrawModelGirder(drawn, ds, 1000, 5000, 7000, 5200, 1.0, carriages, rows, {}, {}, false,
                          {}, nullptr, false, false, false, shown);
          EXPECT_EQ(Fingerprint().add(drawn).take(), Fingerprint().add(expected).take())
              << "crowded " << crowded << ", carriages " << carriages << ", rows " << rows + 1
              << ", no names at all " << (shown == StripNames::NoNames);
          EXPECT_EQ(drawn.texts().size(), expected.texts().size());
        }
}

TEST(DrawModelGirder, CarriagesAtTheirNodesAndNoneOutsideTheGirder) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}, {2, 10}});
  ds.CarriageCount = 4;
  ds.Carriages = {{.Name = "M1", .NodeNo = 1},
                  {.Name = "M3", .NodeNo = 3},
                  {.Name = "M0", .NodeNo = 0},
                  {.Name = "M5", .NodeNo = 5},
                  {}};
  // A strip 200 high, as flat against its labels as the figure's: discs of
  // radius 50 under it, the names 150 below it, the numbers below those.
  Canvas c = Page(metrics);
  DrawModelGirder(c, ds, 1000, 5000, 7000, 5200, 1.0, 1, 0);
  ASSERT_EQ(c.circles().size(), 2u);         // nodes 0 and MemberCount + 2 have no place
  EXPECT_DOUBLE_EQ(c.circles()[0].x, 1000);  // start of member 0
  EXPECT_DOUBLE_EQ(c.circles()[1].x, 5000);  // end of member 1
  EXPECT_DOUBLE_EQ(c.circles()[0].y, 4950);
  EXPECT_DOUBLE_EQ(c.circles()[0].radius, 50);
  EXPECT_EQ(c.circles()[0].fill, (CanvasFill{MakeRgb(255, 0, 0), FillSolid}));
  EXPECT_DOUBLE_EQ(Text(c, "M3")->y, 4850);
  EXPECT_EQ(Text(c, "M0"), nullptr);
  double withCarriages = Text(c, "1")->y;

  Canvas plain = Page(metrics);
  DrawModelGirder(plain, ds, 1000, 5000, 7000, 5200, 1.0, 0, 0);
  EXPECT_TRUE(plain.circles().empty());
  EXPECT_NEAR(Text(plain, "1")->y - withCarriages, 2 * NodeTa, 1e-9);
}

TEST(DrawModelGirder, NothingWithoutAGirderLength) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}});
  ds.MemberTotalLength = 0;
  Canvas c = Page(metrics);
  DrawModelGirder(c, ds, 1000, 5000, 7000, 6000, 1.0, 1, 0);
  EXPECT_TRUE(c.items().empty());
}

TEST(DrawWeightRow, BarsScaledToTheCommonMaximumWithAlternatingValues) {
  FixedTextMetrics metrics(kLowLines);
  Canvas c = Page(metrics);
  DisplaySettings settings;
  const double lengths[] = {10, 20, 10};
  const double values[] = {2, 4, 3};
  DrawWeightRow(c, settings, 1000, 5000, 9000, 5600, 0.8, lengths, values, 1, 1.0);
  ASSERT_EQ(c.polygons().size(), 3u);
  const double heights[] = {240, 480, 360};
  for (std::size_t i = 0; i < 3; ++i) {
    const CanvasPolygon& bar = c.polygons()[i];
    EXPECT_NEAR(bar.points[2].y - 5000, heights[i], 1e-9);
    EXPECT_EQ(bar.fill.style, FillHatch);
    EXPECT_DOUBLE_EQ(bar.pen.width, 20000.0 * 20 / 11520);
  }
  EXPECT_DOUBLE_EQ(c.polygons()[1].points[0].x, 3000);
  // TY x 10 is 200 twips of the control: 462.96 units on this page.
  double ty10 = 20000.0 * 20 / 8640 * 10;
  EXPECT_NEAR(Text(c, "2.000")->y, 5480 + 1.2 * ty10, 1e-9);
  EXPECT_NEAR(Text(c, "4.000")->y, 5480 + 2.2 * ty10, 1e-9);
  EXPECT_NEAR(Text(c, "3.000")->y, 5480 + 1.2 * ty10, 1e-9);
  EXPECT_DOUBLE_EQ(Text(c, "4.000")->x, 5000);
}

TEST(DrawWeightRow, OneSegmentTicksAndNothingWithoutLengthOrValue) {
  FixedTextMetrics metrics(kLowLines);
  DisplaySettings settings;
  Canvas c = Page(metrics);
  // The constant-weight row: Y0 = 0.26 H, Y1 = 0.29 H; ticks end at 0.245 H.
  const double one[] = {50};
  const double value[] = {12.5};
  DrawWeightRow(c, settings, 3000, 5200, 19000, 5800, 1.0, one, value, 1, 1.0);
  ASSERT_EQ(c.lines().size(), 2u);
  EXPECT_DOUBLE_EQ(c.lines()[0].y2, 4900);  // 0.245 H
  EXPECT_DOUBLE_EQ(c.lines()[1].x1, 19000);
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_DOUBLE_EQ(c.texts()[0].x, 11000);

  const double zero[] = {0};
  const double negative[] = {-1};
  for (auto [lengths, values] :
       {std::pair<std::span<const double>, std::span<const double>>{zero, value},
        {one, negative},
        {one, zero}}) {
    Canvas empty = Page(metrics);
    DrawWeightRow(empty, settings, 3000, 5200, 19000, 5800, 1.0, lengths, values, 1, 1.0);
    EXPECT_TRUE(empty.items().empty());
  }
}

TEST(DrawCounterWeights, ArrowsAtNodesWithWeightAndNameAbove) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  const Long nodes[] = {1, 3, 0, 4};
  const std::string names[] = {"CW1", "CW2", "CW0", "CW4"};
  const double weights[] = {100, 50, 1, 1};
  Canvas c = Page(metrics);
  DrawCounterWeights(c, ds, 1000, 3600, 9000, 4000, nodes, names, weights, 1);
  // Two arrows: node 1 at the girder's start, node 3 at its end.
  ASSERT_EQ(c.lines().size(), 6u);
  EXPECT_DOUBLE_EQ(c.lines()[0].x1, 1000);
  EXPECT_DOUBLE_EQ(c.lines()[0].y1, 4000);
  EXPECT_DOUBLE_EQ(c.lines()[0].y2, 3600);
  EXPECT_DOUBLE_EQ(c.lines()[3].x1, 9000);
  double ta = 320.0 * 8640 / 20000 / 2 * 20000 / 11520;  // "A" at 0.016 H
  const CanvasText* weight = Text(c, "100.000kN");
  const CanvasText* name = Text(c, "CW1=");
  ASSERT_NE(weight, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(weight->y, 4000 + 1.1 * ta, 1e-9);
  EXPECT_NEAR(name->y, 4000 + 2.2 * ta, 1e-9);
  EXPECT_EQ(Text(c, "CW0="), nullptr);

  ds.FigModelShowName = 0;
  Canvas unnamed = Page(metrics);
  DrawCounterWeights(unnamed, ds, 1000, 3600, 9000, 4000, nodes, names, weights, 1);
  EXPECT_EQ(unnamed.texts().size(), 2u);
}

// Counterweights on every node of a girder of short members: their values
// crowd the rows above the arrows. A value with no clear row takes one
// further up, else it is left out; none is drawn over another.
TEST(DrawCounterWeights, CrowdedValuesTakeFurtherRowsOrAreLeftOutNeverOverEachOther) {
  FixedTextMetrics metrics(kLowLines);
  for (const std::size_t count : {8u, 20u, 40u}) {
    SCOPED_TRACE(count);
    DataSet ds = Girder(std::vector<std::pair<Byte, double>>(count, {2, 0.5}));
    std::vector<Long> nodes;
    std::vector<std::string> names;
    std::vector<double> weights;
    for (std::size_t i = 0; i <= count; ++i) {
      nodes.push_back(static_cast<Long>(i + 1));
      names.push_back("CW" + std::to_string(i + 1));
      weights.push_back(12345.678 + static_cast<double>(i));
    }
    ds.FigModelShowName = 0;
    Canvas c = Page(metrics);
    DrawCounterWeights(c, ds, 1000, 3600, 9000, 4000, nodes, names, weights, 1);
    EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
    EXPECT_FALSE(c.texts().empty());
    for (const CanvasText& text : c.texts()) EXPECT_TRUE(text.text.ends_with("kN")) << text.text;
  }
}

// More weights at one node than its ten rows hold: each row above the
// arrow takes one value, and the values the rows leave no room are left out
// rather than drawn on the arrow over the others.
TEST(DrawCounterWeights, ValuesPastTheTenthRowOfOneNodeAreLeftOut) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  ds.FigModelShowName = 0;
  constexpr std::size_t Weights = 14;
  const std::vector<Long> nodes(Weights, 2);
  const std::vector<std::string> names(Weights, "CW");
  std::vector<double> weights;
  for (std::size_t i = 0; i < Weights; ++i) weights.push_back(100.0 + static_cast<double>(i));
  Canvas c = Page(metrics);
  DrawCounterWeights(c, ds, 1000, 3600, 9000, 4000, nodes, names, weights, 1);
  EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
  ASSERT_EQ(c.texts().size(), 10u);
  std::set<double> rows;
  for (const CanvasText& text : c.texts()) {
    EXPECT_TRUE(text.text.ends_with("kN")) << text.text;
    EXPECT_NEAR(text.x, 5000, 1e-6) << text.text;  // over its own arrow
    rows.insert(text.y);
  }
  EXPECT_EQ(rows.size(), 10u);
  // The first ten in their order, one a row from the lowest up.
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(c.texts()[i].text, std::to_string(100 + i) + ".000kN");
}

TEST(DrawCounterWeights, RatioTwoOpensHeadsFifteenDegrees) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}});
  ds.FigModelRatioH = 2;
  const Long nodes[] = {2};
  const std::string names[] = {"CW"};
  const double weights[] = {1};
  Canvas c = Page(metrics);
  DrawCounterWeights(c, ds, 1000, 3600, 9000, 4000, nodes, names, weights, 0);
  ASSERT_EQ(c.lines().size(), 3u);
  const CanvasLine& stroke = c.lines()[1];
  double angle = std::atan2(std::abs(stroke.x2 - stroke.x1), stroke.y2 - stroke.y1);
  EXPECT_NEAR(angle, std::numbers::pi / 12, 1e-9);
  EXPECT_NEAR(std::hypot(stroke.x2 - stroke.x1, stroke.y2 - stroke.y1), 20000.0 / 150, 1e-9);
}

// The lower panel's title "荷重" and every row it may move to, beside its
// place and lower down, under what the printed page holds over the drawing
// (the overlay's box across the page's foot): with no clear place it is left
// out rather than drawn at its place over that box. The upper title, clear
// of it, stands; so does the lower one without the box.
TEST(DrawModelFigure, APanelTitleWithNoClearPlaceIsLeftOut) {
  FixedTextMetrics metrics(kLowLines);
  auto count = [](const Canvas& c, const std::string& text) {
    return std::count_if(c.texts().begin(), c.texts().end(),
                         [&](const CanvasText& t) { return t.text == text; });
  };
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "covered" : "clear");
    DataSet ds = Girder({{2, 10}, {2, 10}});
    Canvas c(metrics);
    std::vector<PageBox> over;
    ASSERT_TRUE(DrawModelFigure(c, ds, 0, [&](Canvas& draw) {
      const double W = std::abs(draw.windowWidth()), H = std::abs(draw.windowHeight());
      // From the page's foot to just over the title's top at 0.08 H.
      if (covered) over = {{0, 0, W, 0.08 * H + 0.01 * H}};
      return over;
    }));
    EXPECT_EQ(count(c, "寸法"), 1);
    EXPECT_EQ(count(c, "荷重"), covered ? 0 : 1);
    for (const CanvasText& text : c.texts())
      for (const PageBox& box : over) {
        const PageBox on = testing::DrawnBox(c, text);
        EXPECT_FALSE(on.left < box.right && on.right > box.left && on.bottom < box.top &&
                     on.top > box.bottom)
            << text.text;
      }
  }
}

TEST(DrawModelFigure, GateNeedsOneConfirmedGirderInput) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 50}});
  ds.FigModelFmtDim = "";
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 2;
  Canvas c(metrics);
  EXPECT_FALSE(DrawModelFigure(c, ds, 0));
  EXPECT_TRUE(c.items().empty());
  EXPECT_EQ(ds.FigModelFmtDim, "");  // not repaired
  for (int item : {1, 4, 5}) {
    DataSet one = ds;
    one.InputStatus[static_cast<std::size_t>(item)] = 1;
    Canvas drawn(metrics);
    EXPECT_TRUE(DrawModelFigure(drawn, one, 0)) << item;
    EXPECT_FALSE(drawn.items().empty());
    EXPECT_TRUE(drawn.finished());
  }
}

TEST(DrawModelFigure, LengthAgreementDecidesTheResult) {
  FixedTextMetrics metrics(kLowLines);
  struct Case {
    double sections, blocks;
    bool agree;
  };
  const Case cases[] = {{50.0, 50.0000005, true},
                        {50.0, 50.00001, false},
                        {49.999999, 50.0, true},
                        {50.0, 49.9999, false}};
  for (const Case& c : cases) {
    DataSet ds = Girder({{2, 25}, {2, 25}});
    ds.Sections[1].Length = c.sections - 25;
    ds.SectionTotalLength = c.sections;
    ds.Blocks[1].Length = c.blocks - 25;
    ds.BlockTotalLength = c.blocks;
    Canvas canvas(metrics);
    EXPECT_EQ(DrawModelFigure(canvas, ds, 0), c.agree) << c.sections << " " << c.blocks;
    EXPECT_NE(Text(canvas, "ブロック長[m]"), nullptr);  // drawn in full either way
    EXPECT_EQ(Texts(canvas, "BL2").size(), 1u);
  }
}

TEST(DrawModelFigure, NoSectionsDrawsTheCaptionWithTotalZero) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 25}, {2, 25}});
  ds.SectionCount = 0;
  ds.SectionTotalLength = 0;
  Canvas c(metrics);
  EXPECT_FALSE(DrawModelFigure(c, ds, 0));
  const CanvasText* caption = Text(c, "断面長[m]");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->align, AlignEnd);
  const CanvasText* total = Text(c, "  (0.0000)");
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(total->y, caption->y - 1.2 * caption->fontSize, 1e-9);
  EXPECT_EQ(Text(c, "SEC1"), nullptr);
  EXPECT_NE(Text(c, "  (50.0000)"), nullptr);
}

TEST(DrawModelFigure, EmptyNamesBecomeNumberedLabels) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}, {2, 10}});
  ds.Sections[2].Name = "";
  ds.Blocks[0].Name = "";
  Canvas c(metrics);
  DrawModelFigure(c, ds, 0);
  EXPECT_NE(Text(c, "S3"), nullptr);
  EXPECT_NE(Text(c, "B1"), nullptr);
  EXPECT_EQ(Text(c, "S1"), nullptr);
  EXPECT_NE(Text(c, "SEC1"), nullptr);
}

TEST(DrawModelFigure, EnglishCaptions) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.ConstantWeight = 2;
  for (MemberRecord& m : ds.Members) m.Weight = 5;
  for (BlockRecord& b : ds.Blocks) b.WeightPerLength = 6;
  ds.PrtEnglish = 1;
  Canvas c(metrics);
  DrawModelFigure(c, ds, 0);
  for (const char* text :
       {"Size", "Load", "Node to node Length[m]", "Section Length[m]", "Block Length[m]",
        "Node to node Load[kN/m]", "Block Load[kN/m]", "全長一定[kN/m]", "  (計:40.000kN)"})
    EXPECT_NE(Text(c, text), nullptr) << text;
  for (const char* text : {"寸法", "荷重", "格点間長[m]", "断面長[m]", "ブロック重量[kN/m]"})
    EXPECT_EQ(Text(c, text), nullptr) << text;
}

TEST(DrawModelFigure, RatioTwoWidensThePageOnly) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}});
  ds.FigModelRatioH = 2;
  Canvas c(metrics);
  DrawModelFigure(c, ds, 0);
  EXPECT_EQ(c.pageWidth(), 23040);
  EXPECT_EQ(c.pageHeight(), 8640);
  EXPECT_EQ(c.windowTop(), 10000);
  EXPECT_EQ(c.windowHeight(), -10000);
  EXPECT_EQ(c.viewMode(), ViewWholePage);
  const CanvasText* title = Text(c, "寸法");
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->fontSize, 220);
  EXPECT_DOUBLE_EQ(title->x, 10000);
  EXPECT_DOUBLE_EQ(title->y, 5500);
  EXPECT_EQ(title->align, AlignCentre);
}

TEST(DrawModelFigure, RowsShareOneWeightScale) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.Members[0].Weight = 8;
  ds.Members[1].Weight = 4;
  ds.Blocks[0].WeightPerLength = 10;
  ds.Blocks[1].WeightPerLength = 5;
  EXPECT_EQ(WeightScaleMax(ds), 10.0);
  Canvas c(metrics);
  DrawModelFigure(c, ds, 0);
  // Row heights 0.03 H = 600: the member maximum reaches 0.8 of it, the block one all.
  double memberTop = 0, blockTop = 0;
  for (const CanvasPolygon& bar : c.polygons()) {
    double base = bar.points[0].y;
    double top = bar.points[2].y - base;
    if (Near(base, 0.34 * 20000)) memberTop = std::max(memberTop, top);
    if (Near(base, 0.44 * 20000)) blockTop = std::max(blockTop, top);
  }
  EXPECT_NEAR(memberTop, 480, 1e-9);
  EXPECT_NEAR(blockTop, 600, 1e-9);

  DataSet off = ds;
  off.WeightPerMember = 0;  // stored member weights neither draw nor count
  off.WeightPerBlock = 0;
  EXPECT_EQ(WeightScaleMax(off), 1.0);
  Canvas none(metrics);
  DrawModelFigure(none, off, 0);
  EXPECT_TRUE(none.polygons().empty());
  EXPECT_EQ(Text(none, "格点間重量[kN/m]"), nullptr);
  EXPECT_NE(Text(none, "荷重"), nullptr);
}

TEST(DrawModelFigure, EmptyFormatsAndRatiosAreRepairedInTheDataSet) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}});
  ds.FigModelFmtDim = "";
  ds.FigModelFmtWeight = "";
  ds.FigModelRatioH = 0;
  ds.FigModelRatioSpare = -1;
  ds.ConstantWeight = 3;
  Canvas c(metrics);
  DrawModelFigure(c, ds, 0);
  EXPECT_EQ(ds.FigModelFmtDim, "0.0000");
  EXPECT_EQ(ds.FigModelFmtWeight, "0.000");
  EXPECT_EQ(ds.FigModelRatioH, 1.0);
  EXPECT_EQ(ds.FigModelRatioSpare, 1.0);
  EXPECT_NE(Text(c, "  (計:30.000kN)"), nullptr);
  EXPECT_NE(Text(c, "  (10.0000)"), nullptr);
}

TEST(DrawModelFigure, CounterweightsOnlyWhenShown) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  ds.WeightCount = 1;
  ds.CounterWeights = {{.Name = "CW1", .Weight = 100, .NodeNo = 2}, {}};
  Canvas shown(metrics);
  DrawModelFigure(shown, ds, 0);
  EXPECT_NE(Text(shown, "CW1="), nullptr);
  ds.FigModelShowWeight = 0;
  Canvas hidden(metrics);
  DrawModelFigure(hidden, ds, 0);
  EXPECT_EQ(Text(hidden, "CW1="), nullptr);
  EXPECT_EQ(Text(hidden, "100.000kN"), nullptr);
}

// Every caption, label and value of a two-member girder at the place the
// layout gives it. Page 20000 x 20000 units over 11520 x 8640 twips, so a
// half-width character is 0.75 x 0.5 of the font size wide; the girder runs
// from 0.15 W = 3000 to 0.95 W = 19000 over its 40 m, 400 units a metre.
TEST(DrawModelFigure, EveryTextAtItsPlaceForTwoMembers) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 30}});
  ds.ConstantWeight = 2;
  ds.WeightPerMember = 1;
  ds.Members[0].Weight = 4;
  ds.Members[1].Weight = 8;
  ds.MemberTotalWeight = 4 * 10 + 8 * 30;
  Canvas c(metrics);
  ASSERT_TRUE(DrawModelFigure(c, ds, 0));

  struct Place {
    std::string text;
    std::size_t nth;  // the nth text of that wording, in drawing order
    double x, y;
    int align;
  };
  // Node labels: numbers 0.1 x strip height below the strip, twice the row
  // step (112.5 at the node font 300) lower above the carriages; names one
  // row step below the numbers. Upper strip base 13000, lower 3000.
  const double upperNumbers = 13000 - 40 - 2 * 112.5;
  const double lowerNumbers = 3000 - 40;
  // Dimension values: font 280, row step 105; 1.3 and 2.3 steps above the
  // line by turns. Names 105 below the middle of line and reference.
  const Place places[] = {
      {"寸法", 0, 10000, 11000, AlignCentre},
      {"荷重", 0, 10000, 1600, AlignCentre},
      // The lower panel is drawn first.
      {"1", 1, 3000, upperNumbers, AlignCentre},
      {"2", 1, 7000, upperNumbers, AlignCentre},
      {"3", 1, 19000, upperNumbers, AlignCentre},
      {"N2", 1, 7000, upperNumbers - 112.5, AlignCentre},
      {"END", 1, 19000, upperNumbers - 112.5, AlignCentre},
      {"2", 0, 7000, lowerNumbers, AlignCentre},
      {"END", 0, 19000, lowerNumbers - 112.5, AlignCentre},
      // Captions end at 0.13 W, their totals 1.2 x 320 below.
      {"格点間長[m]", 0, 2600, 14600, AlignEnd},
      {"  (40.0000)", 0, 2600, 14600 - 384, AlignEnd},
      {"断面長[m]", 0, 2600, 16200, AlignEnd},
      {"ブロック長[m]", 0, 2600, 17800, AlignEnd},
      {"  (40.0000)", 2, 2600, 17800 - 384, AlignEnd},
      {"10.0000", 0, 5000, 14400 + 136.5, AlignCentre},
      {"30.0000", 0, 13000, 14400 + 241.5, AlignCentre},
      {"10.0000", 1, 5000, 16000 + 136.5, AlignCentre},
      {"30.0000", 2, 13000, 17600 + 241.5, AlignCentre},
      {"SEC2", 0, 13000, 16100 - 105, AlignCentre},
      {"BL1", 0, 5000, 17700 - 105, AlignCentre},
      // Load rows: captions end at 0.14 W.
      {"全長一定[kN/m]", 0, 2800, 5400, AlignEnd},
      {"  (計:80.000kN)", 0, 2800, 5400 - 384, AlignEnd},
      {"格点間重量[kN/m]", 0, 2800, 7000, AlignEnd},
      {"  (計:280.000kN)", 0, 2800, 7000 - 384, AlignEnd},
      // Member weights over a full row (600) and 1.2 or 2.2 value steps, a
      // step being 20 twips x 10 in units (20000 x 200 / 8640).
      {"4.000", 0, 5000, 6800 + 600 + 1.2 * 20000 * 200 / 8640, AlignCentre},
      {"8.000", 0, 13000, 6800 + 600 + 2.2 * 20000 * 200 / 8640, AlignCentre},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.text + " #" + std::to_string(p.nth));
    const auto found = Texts(c, p.text);
    ASSERT_GT(found.size(), p.nth);
    const CanvasText& t = *found[p.nth];
    EXPECT_NEAR(t.x, p.x, 1e-6);
    EXPECT_NEAR(t.y, p.y, 1e-6);
    EXPECT_EQ(t.align, p.align);
    EXPECT_EQ(t.color, Black);
  }
  EXPECT_EQ(Texts(c, "1").size(), 2u);  // the node chain shows no member numbers
  EXPECT_EQ(Texts(c, "10.0000").size(), 3u);

  // Two member outlines in each strip at the 10-twip pen.
  const double outlinePen = 20000 * 10.0 / 11520;
  std::size_t outlines = 0;
  for (const CanvasLine& l : c.lines())
    if (std::abs(l.pen.width - outlinePen) < 1e-9) ++outlines;
  EXPECT_EQ(outlines, 16u);
  // Hatched black bars: one for the constant load, one a member; a quarter
  // and a half and the whole of the 600 high row by 2, 4 and 8 kN/m.
  ASSERT_EQ(c.polygons().size(), 3u);
  const double bars[][4] = {
      {3000, 19000, 5200, 5350}, {3000, 7000, 6800, 7100}, {7000, 19000, 6800, 7400}};
  for (std::size_t i = 0; i < 3; ++i) {
    const CanvasPolygon& bar = c.polygons()[i];
    ASSERT_EQ(bar.points.size(), 4u);
    EXPECT_NEAR(bar.points[0].x, bars[i][0], 1e-6) << i;
    EXPECT_NEAR(bar.points[1].x, bars[i][1], 1e-6) << i;
    EXPECT_NEAR(bar.points[0].y, bars[i][2], 1e-6) << i;
    EXPECT_NEAR(bar.points[2].y, bars[i][3], 1e-6) << i;
    EXPECT_EQ(bar.fill.style, FillHatch);
    EXPECT_EQ(bar.fill.color, Black);
  }
}

// The long girder of 5 m members whose 5 m values lay on the 6 m ones and
// ran into the 2 m one between them: every member's length stands once, at
// its member's middle, in a row of the chain's, apart from every other by
// the figure's gap, and under the first row of the section names above.
TEST(DrawModelFigure, EveryMemberLengthOfALongGirderStandsApart) {
  FixedTextMetrics metrics;
  std::vector<std::pair<Byte, double>> members(26, {2, 5});
  members.push_back({2, 2});
  members.insert(members.end(), 8, {2, 6});
  DataSet ds = Girder(members);
  // One section and one block over the whole girder, named.
  ds.SectionCount = ds.BlockCount = 1;
  ds.Sections[0].Length = ds.Blocks[0].Length = ds.MemberTotalLength;
  Canvas c(metrics);
  ASSERT_TRUE(DrawModelFigure(c, ds, 0));
  // The node chain's values lie between its line (0.72 H) and the
  // section chain's (0.80 H).
  c.setFontSize(0.014 * 20000);
  std::vector<const CanvasText*> values;
  for (const CanvasText& t : c.texts())
    if (t.y > 14400 && t.y < 16000 && t.text.ends_with(".0000")) values.push_back(&t);
  ASSERT_EQ(values.size(), members.size());
  std::sort(values.begin(), values.end(),
            [](const CanvasText* a, const CanvasText* b) { return a->x < b->x; });
  const double sx = 16000 / ds.MemberTotalLength;
  const double namesBottom = DimensionLabelRowBottom(c, 16000, 16200);
  c.setFontSize(280);
  double x = 0;
  std::set<double> rows;
  for (std::size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(values[i]->text, members[i].second == 2   ? "2.0000"
                               : members[i].second == 5 ? "5.0000"
                                                        : "6.0000");
    EXPECT_NEAR(values[i]->x, 3000 + sx * (x + members[i].second / 2), 1e-6);
    x += members[i].second;
    EXPECT_LE(values[i]->y, namesBottom + 1e-6);
    rows.insert(values[i]->y);
    const PageBox a = TextBoxAt(c, values[i]->x, values[i]->y, values[i]->align, values[i]->text);
    for (std::size_t j = 0; j < i; ++j) {
      const PageBox b = TextBoxAt(c, values[j]->x, values[j]->y, values[j]->align, values[j]->text);
      const bool sameRow = std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > 0;
      if (sameRow) {
        EXPECT_GE(a.left - b.right, TextGap(c) - 1e-6) << values[j]->text;
      }
    }
  }
  // The 2 m member's value needs the third row.
  EXPECT_EQ(rows.size(), 3u);
}

// Girders whose clusters of short members (0.5 to 3 m) between long ones
// give the node chain more values than the rows under the section names
// hold, under one section and block, and under named sections and blocks
// of their own: the chains above rise, or the node chain moves down, and
// every length stands once, on no other text and inside the drawing.
TEST(DrawModelFigure, MemberLengthsOfClustersOfShortMembersStandClear) {
  FixedTextMetrics metrics;
  const std::vector<double> cluster = {1.5, 2.0, 0.5, 1.0, 2.5, 3.0, 0.5, 2.0, 3.0, 1.5, 0.5, 1.0};
  struct Case {
    const char* what;
    std::size_t before, after;
    // Sections and blocks: one each; before, over and after the cluster;
    // one section and the members' own blocks, whose values take the rows
    // up to the drawing's top.
    int chains;
  } cases[] = {{"one section and block", 16, 8, 0},
               {"sections and blocks of their own", 16, 8, 1},
               {"blocks of the members' lengths", 16, 8, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<std::pair<Byte, double>> members(k.before, {2, 10});
    for (double length : cluster) members.push_back({2, length});
    members.insert(members.end(), k.after, {2, 8});
    DataSet ds = Girder(members);
    if (k.chains == 1) {
      // The girder before the cluster, the cluster, the girder after.
      const double first = 10.0 * static_cast<double>(k.before);
      const double last = 8.0 * static_cast<double>(k.after);
      ds.SectionCount = ds.BlockCount = 3;
      ds.Sections[0].Length = ds.Blocks[0].Length = first;
      ds.Sections[1].Length = ds.Blocks[1].Length = ds.MemberTotalLength - first - last;
      ds.Sections[2].Length = ds.Blocks[2].Length = last;
    } else {
      ds.SectionCount = 1;
      ds.Sections[0].Length = ds.MemberTotalLength;
      if (k.chains == 0) {
        ds.BlockCount = 1;
        ds.Blocks[0].Length = ds.MemberTotalLength;
      }
    }
    Canvas c(metrics);
    ASSERT_TRUE(DrawModelFigure(c, ds, 0));
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      c.setFontSize(t.fontSize);
      boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
      if (t.text.empty()) continue;
      EXPECT_GE(boxes.back().bottom, 0) << t.text;
      EXPECT_LE(boxes.back().top, 20000) << t.text;
    }
    // Every chain's lengths, above the upper strip (0.67 H), each on no
    // other text.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < c.texts().size(); ++i) {
      const CanvasText& t = c.texts()[i];
      if (t.y < 0.67 * 20000 || !t.text.ends_with("000") || t.text.find('.') == std::string::npos)
        continue;
      ++shown;
      for (std::size_t j = 0; j < c.texts().size(); ++j)
        if (j != i && !c.texts()[j].text.empty()) {
          EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0)) << t.text << " on " << c.texts()[j].text;
        }
    }
    EXPECT_EQ(shown, members.size() + static_cast<std::size_t>(ds.SectionCount + ds.BlockCount));
  }
}

// A girder of many short members of one weight: each member's weight
// stands once over its member, apart from every other, in the load row's
// lines above its bars and below the next row's ticks or the upper panel's
// title; with the member weights alone, and under heavier block weights,
// which leave the member row's bars low enough for three lines.
TEST(DrawModelFigure, RepeatedLoadValuesOfShortMembersStandApart) {
  FixedTextMetrics metrics;
  struct Case {
    const char* what;
    std::size_t members;
    bool blockRow;
  } cases[] = {{"member row on top", 48, false},
               {"member row under the block row", 48, true},
               {"long girder", 64, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = Girder(std::vector<std::pair<Byte, double>>(k.members, {2, 3}));
    ds.WeightPerMember = 1;
    for (std::size_t i = 0; i < k.members; ++i) ds.Members[i].Weight = 10.432;
    ds.BlockCount = 1;
    ds.Blocks[0].Length = ds.MemberTotalLength;
    ds.WeightPerBlock = k.blockRow ? 1 : 0;
    ds.Blocks[0].WeightPerLength = 60.0;
    Canvas c(metrics);
    ASSERT_TRUE(DrawModelFigure(c, ds, 0));
    c.setFontSize(0.016 * 20000);
    std::vector<PageBox> values;
    for (const CanvasText& t : c.texts()) {
      if (t.text != "10.432") continue;
      values.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
      // Above the member row's bars (from 0.34 H, 0.03 H for the largest
      // weight), below the block row's ticks (0.425 H) or the title (0.55 H).
      const double largest = k.blockRow ? 60.0 : 10.432;
      EXPECT_GT(values.back().bottom, (0.34 + 0.03 * 10.432 / largest) * 20000);
      EXPECT_LE(values.back().top, (k.blockRow ? 0.425 : 0.53) * 20000);
    }
    ASSERT_EQ(values.size(), k.members);
    for (std::size_t i = 0; i < values.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(TextOnText(values[i], values[j], TextGap(c))) << i << " " << j;
  }
}

// Girders of 16 to 34 members whose nodes have names of 40 characters, with
// the member weights alone: the lower strip's names, which the default
// places leave too few rows, stand whole or cut where the upper strip
// shows them whole, once the strip takes the room the load row leaves.
TEST(DrawModelFigure, NodeNamesCutOnlyWhereTheyStandWholeElsewhere) {
  FixedTextMetrics metrics;
  for (std::size_t members : {16u, 20u, 24u, 28u, 34u}) {
    SCOPED_TRACE(members);
    DataSet ds = Girder(std::vector<std::pair<Byte, double>>(members, {2, 3}));
    ds.WeightPerMember = 1;
    for (std::size_t i = 0; i <= members; ++i) {
      ds.Members[i].Weight = 10;
      ds.Members[i].NodeName = std::string(38, 'N') + std::to_string(10 + i);
    }
    ds.SectionCount = ds.BlockCount = 1;
    ds.Sections[0].Length = ds.Blocks[0].Length = ds.MemberTotalLength;
    Canvas c(metrics);
    ASSERT_TRUE(DrawModelFigure(c, ds, 0));
    for (const CanvasText& t : c.texts()) {
      if (!t.text.starts_with("…")) continue;
      const std::string end = t.text.substr(std::string("…").size());
      EXPECT_TRUE(std::any_of(c.texts().begin(), c.texts().end(), [&](const CanvasText& o) {
        return !o.text.starts_with("…") && o.text.size() > end.size() && o.text.ends_with(end);
      })) << t.text;
    }
  }
}

TEST(DrawModelFigure, TwoRowsOfNodeLabelsFromTheCaller) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder({{2, 10}, {2, 10}});
  Canvas one(metrics), two(metrics);
  DrawModelFigure(one, ds, 0);
  DrawModelFigure(two, ds, 1);
  EXPECT_EQ(Texts(one, "2")[0]->y, Texts(one, "1")[0]->y);
  EXPECT_LT(Texts(two, "2")[0]->y, Texts(two, "1")[0]->y);
}

// Ten nodes with names of 24 characters need many rows under the lower
// strip, down to where the report writes the figure's caption: with the
// caption's box given, every text keeps clear of it, the panel titles
// included; without, the names run into that box, which shows that the
// fixture reaches it.
TEST(DrawModelFigure, TextsKeepClearOfTheOverlay) {
  FixedTextMetrics metrics(kLowLines);
  std::vector<std::pair<Byte, double>> members(10, {Byte{2}, 4.0});
  DataSet ds = Girder(members);
  for (std::size_t i = 0; i <= 10; ++i)
    ds.Members[i].NodeName = std::string(22, 'N') + std::to_string(10 + i);
  const PageBox caption{10000, 0, 20000, 2400};
  for (const bool given : {true, false}) {
    Canvas c(metrics);
    DataSet copy = ds;
    ASSERT_TRUE(DrawModelFigure(c, copy, 0, [&](Canvas&) {
      return given ? std::vector<PageBox>{caption} : std::vector<PageBox>{};
    }));
    const FreeRoom room(c);
    EXPECT_EQ(room.clear(caption, 0), given);
    // The titles at their own places all the same.
    ASSERT_NE(Text(c, "荷重"), nullptr);
    EXPECT_NEAR(Text(c, "荷重")->y, 1600, 1e-6);
    ASSERT_NE(Text(c, "寸法"), nullptr);
    EXPECT_NEAR(Text(c, "寸法")->y, 11000, 1e-6);
  }
}

// A strip of ten members near the sheet's bottom, the first two long and
// the rest short, every node name of 40 characters: its rows hold fewer
// names than it has, and more are lost than a strip repacks on its own.
// Asked to repack all the same, names whole move to other places of theirs
// and one more stands whole, none on another text or past the sheet;
// where nothing is lost, asking changes nothing.
TEST(DrawModelGirder, NamesRepackedWhereManyAreLostOnlyWhenAsked) {
  FixedTextMetrics metrics(kLowLines);
  struct Case {
    double y0;  // the strip's bottom: the rows below it, to the sheet's
    std::size_t lostAlone, lostRepacked;
  };
  for (const Case& c : {Case{500, 3, 2}, Case{2000, 0, 0}}) {
    std::vector<std::pair<Byte, double>> members(10, {Byte{2}, 1.0});
    members[0].second = members[1].second = 5.0;
    DataSet ds = Girder(members);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ds.Members.size(); ++i) {
      ds.Members[i].NodeName = std::string(38, 'N') + std::to_string(10 + i);
      names.push_back(ds.Members[i].NodeName);
    }
    std::array<Canvas, 2> drawn{Page(metrics), Page(metrics)};
    for (bool many : {false, true}) {
      Canvas& canvas = drawn[many ? 1 : 0];
      DrawModelGirder(canvas, ds, 1000, c.y0, 19000, c.y0 + 200, 1.0, 0, 0, {}, {}, false, {},
                      nullptr, false, many);
      const std::vector<bool> whole = NamesStandingWhole(canvas, names);
      EXPECT_EQ(static_cast<std::size_t>(std::count(whole.begin(), whole.end(), false)),
                many ? c.lostRepacked : c.lostAlone)
          << c.y0 << (many ? " repacked" : " alone");
      std::vector<PageBox> boxes;
      for (const CanvasText& text : canvas.texts()) {
        canvas.setFontSize(text.fontSize);
        boxes.push_back(TextBoxAt(canvas, text.x, text.y, text.align, text.text));
      }
      for (std::size_t a = 0; a < boxes.size(); ++a) {
        if (canvas.texts()[a].text.empty()) continue;
        EXPECT_GE(boxes[a].bottom, 0) << canvas.texts()[a].text;
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
          if (canvas.texts()[b].text.empty()) continue;
          EXPECT_FALSE(TextOnText(boxes[a], boxes[b], 0))
              << canvas.texts()[a].text << " on " << canvas.texts()[b].text;
        }
      }
    }
    if (c.lostAlone == 0) {
      ASSERT_EQ(drawn[0].texts().size(), drawn[1].texts().size());
      for (std::size_t t = 0; t < drawn[0].texts().size(); ++t) {
        EXPECT_EQ(drawn[0].texts()[t].text, drawn[1].texts()[t].text);
        EXPECT_EQ(drawn[0].texts()[t].x, drawn[1].texts()[t].x);
        EXPECT_EQ(drawn[0].texts()[t].y, drawn[1].texts()[t].y);
      }
    }
  }
}

}  // namespace
}  // namespace girvane
