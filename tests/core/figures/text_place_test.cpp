#include "figures/text_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/text_metrics.h"
#include "figures/declared_placement.h"
#include "figures/figure_caption.h"
#include "figures/node_rows.h"

namespace girvane {
namespace {

// A wall of texts across the middle of the page, centred at 5000, from
// 2000 to 8000, in rows 110 apart from 5000 down to 3500: a name at 5000
// finds no room in or beside its rows there.
void DrawWall(Canvas& c) {
  c.setTextAlign(AlignCentre);
  for (double y = 5000; y > 3500; y -= 110) {
    c.setCurrentX(5000);
    c.setCurrentY(y);
    c.drawText(std::string(120, 'M'));
  }
}

TEST(TextBoxAt, TheInkedPartByAlignmentHangingFromItsPoint) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  struct Case {
    int align;
    std::string text;
    double left, right;
  } cases[] = {
      {AlignStart, "ABCD", 1000, 1200},
      {AlignCentre, "ABCD", 900, 1100},
      {AlignEnd, "ABCD", 800, 1000},
      {AlignStart, " R=1", 1050, 1200},    // a leading blank carries no ink
      {AlignCentre, "仮設  ", 850, 1050},  // nor do trailing ones
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const PageBox box = TextBoxAt(c, 1000, 5000, k.align, k.text);
    EXPECT_DOUBLE_EQ(box.left, k.left);
    EXPECT_DOUBLE_EQ(box.right, k.right);
    EXPECT_DOUBLE_EQ(box.top, 5000);
    EXPECT_DOUBLE_EQ(box.bottom, 4900);
  }
}

TEST(WrapText, AtTheLastBlankOfALineElseBetweenCharacters) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Node to node", 1000, {"Node to node"}},                  // fits
      {"Node to node Length", 650, {"Node to node", "Length"}},  // at the blank
      {"Node to node Length", 450, {"Node to", "node", "Length"}},
      {"仮設支点ベント", 300, {"仮設支", "点ベン", "ト"}},  // between characters
      {"仮設", 10, {"仮", "設"}},                           // one character stays whole
      {"", 100, {""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(WrapText(c, k.text, k.width), k.lines);
  }
  EXPECT_EQ(WrapIntoLines(c, "仮設支点ベント第二", 3),
            (std::vector<std::string>{"仮設支", "点ベン", "ト第二"}));
}

// What keeps a text out: another text within the gap, a line through its
// ink, a disc, a filled area, the page's edge, narrower bounds; and what
// does not: a line along its top edge (a value hanging from its dimension
// line), a text a row away, marks drawn before the room's first mark.
TEST(FreeRoom, TextsLinesMarksAndBounds) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignStart);
  c.setCurrentX(1000);
  c.setCurrentY(5000);
  c.drawText("ABCD");  // 1000 .. 1200 by 4900 .. 5000
  const FreeRoom room(c);
  const double gap = 25;
  EXPECT_FALSE(room.clear(PageBox{1100, 4900, 1300, 5000}, gap));  // over it
  EXPECT_FALSE(room.clear(PageBox{1210, 4900, 1400, 5000}, gap));  // within the gap
  EXPECT_TRUE(room.clear(PageBox{1230, 4900, 1400, 5000}, gap));
  EXPECT_TRUE(room.clear(PageBox{1000, 4797, 1200, 4897}, gap));  // the row below
  EXPECT_TRUE(room.clear(PageBox{1000, 4802, 1200, 4902}, gap));  // lines meet by 2 %

  c.drawLine(3000, 4000, 3000, 6000);
  c.drawLine(4000, 5000, 5000, 5000);
  c.setFillStyle(FillSolid);
  c.drawCircle(7000, 5000, 200);
  const CanvasPoint area[] = {{8000, 4000}, {9000, 4000}, {9000, 6000}, {8000, 6000}};
  c.drawPolygon(area);
  EXPECT_FALSE(room.clear(PageBox{2900, 4900, 3100, 5000}, gap));  // a line through it
  EXPECT_TRUE(room.clear(PageBox{3010, 4900, 3200, 5000}, gap));   // the line at its start
  EXPECT_TRUE(room.clear(PageBox{4200, 4900, 4400, 5000}, gap));   // hangs from the line
  EXPECT_FALSE(room.clear(PageBox{4200, 4950, 4400, 5050}, gap));  // the line through it
  EXPECT_FALSE(room.clear(PageBox{7100, 4900, 7300, 5000}, gap));  // on the disc
  EXPECT_TRUE(room.clear(PageBox{7250, 4900, 7450, 5000}, gap));
  EXPECT_FALSE(room.clear(PageBox{8400, 4900, 8600, 5000}, gap));   // in the filled area
  EXPECT_FALSE(room.clear(PageBox{9900, 4900, 10100, 5000}, gap));  // past the page

  FreeRoom later(c, c.items().size());
  EXPECT_TRUE(later.clear(PageBox{2900, 4900, 3100, 5000}, gap));   // drawn before it
  EXPECT_FALSE(later.clear(PageBox{1100, 4900, 1300, 5000}, gap));  // texts always count
  later.addLine(3000, 4000, 3000, 6000);
  EXPECT_FALSE(later.clear(PageBox{2900, 4900, 3100, 5000}, gap));
  later.setBounds({0, 4000, 10000, 6000});
  EXPECT_FALSE(later.clear(PageBox{500, 3950, 700, 4050}, gap));
}

// Boxes kept clear count as texts already drawn, with the gap beside them,
// until others replace them; the rule is the one between two texts.
TEST(FreeRoom, KeptBoxesCountAsTextsUntilReplaced) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  FreeRoom room(c);
  const double gap = 25;
  const PageBox kept{5000, 0, 6500, 215};  // a caption still to come
  struct Case {
    PageBox box;
    bool clear;
  } cases[] = {
      {{4000, 100, 5100, 200}, false},                                  // on it
      {{4000, 100, 4990, 200}, false},                                  // within the gap before it
      {{4000, 100, 4970, 200}, true},  {{5200, 215, 5400, 315}, true},  // the row above
      {{5200, 211, 5400, 311}, true},                                   // lines meeting by 4 %
      {{5200, 205, 5400, 305}, false},                                  // by 10 %
  };
  room.keepClear({kept});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.box.left);
    EXPECT_EQ(room.clear(k.box, gap), k.clear);
    EXPECT_EQ(!TextOnText(k.box, kept, gap), k.clear);
  }
  room.keepClear({});
  for (const Case& k : cases) EXPECT_TRUE(room.clear(k.box, gap));
}

// A figure's caption, kept clear before the report writes it in, holds its
// whole line: a text whose row meets it by the little two texts' lines may
// otherwise share is on it, whether asked at its place or moving along its
// row; a text clear of it stays clear, and an ordinary box kept clear keeps
// the rule between two texts.
TEST(FreeRoom, ACaptionKeptClearHoldsItsWholeLine) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setFontSize(200);
  const PageBox caption = FigureCaptionBox(c, FigureCaption{"図２　ステップ", "（2）"});
  EXPECT_TRUE(caption.wholeLine);
  const double height = caption.top - caption.bottom;
  PageBox ordinary = caption;
  ordinary.wholeLine = false;
  const double gap = 25;
  const double x = caption.left + 100;
  struct Case {
    const char* what;
    double bottom;  // of a text 100 high over the caption's left part
    bool clearOfCaption, clearOfOrdinary;
  } cases[] = {
      {"its rows meeting by 2 % of the lower", caption.top - 2, false, true},
      {"by half a unit", caption.top - 0.5, false, true},
      {"touching it", caption.top, true, true},
      {"by 10 %", caption.top - 10, false, false},
      {"below it by 3 %", caption.bottom - 100 + 3, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PageBox box{x, k.bottom, x + 400, k.bottom + 100};
    FreeRoom room(c);
    room.keepClear({caption});
    EXPECT_EQ(room.clear(box, gap), k.clearOfCaption);
    EXPECT_EQ(!TextOnText(box, caption, gap), k.clearOfCaption);
    // Moving right along its row from the caption's left end, it opens
    // at once or only past the caption and the gap.
    const PageBox start{caption.left - 50, box.bottom, caption.left + 350, box.top};
    const double opens = room.openRight(start, gap, 0);
    EXPECT_EQ(opens == 0, k.clearOfCaption) << opens;
    if (!k.clearOfCaption) {
      EXPECT_GE(start.left + opens, caption.right + gap - 1e-6);
    }
    room.keepClear({ordinary});
    EXPECT_EQ(room.clear(box, gap), k.clearOfOrdinary);
  }
  EXPECT_GT(height, 100);
}

// The spot of least rank, whole before broken at one rank, each extra line
// a rank more; none where nothing is clear.
TEST(FindPlace, LeastRankWholeBeforeBroken) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignCentre);
  c.setCurrentX(5000);
  c.setCurrentY(5000);
  c.drawText("XXXXXXXXXX");  // 4750 .. 5250 by 4900 .. 5000
  const FreeRoom room(c);
  const std::vector<TextSpot> rows = RowSpots(5000, 5000, AlignCentre, 110, 4);
  // Taken in its own row: the next row.
  auto placed = FindPlace(c, room, "仮設", rows, 110, 1, 25);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->spot.rank, 1);
  EXPECT_EQ(placed->lines, std::vector<std::string>{"仮設"});
  // Broken into two lines by the page's edge (rank 0, a line more) before
  // whole further down (rank 2); whole there where it may not break.
  const std::vector<TextSpot> spots = {{9700, 5000, AlignStart, 0}, {5000, 4780, AlignCentre, 2}};
  placed = FindPlace(c, room, "仮設支点", spots, 110, 2, 25);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->lines, (std::vector<std::string>{"仮設", "支点"}));
  EXPECT_DOUBLE_EQ(placed->spot.x, 9700);
  placed = FindPlace(c, room, "仮設支点", spots, 110, 1, 25);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->spot.rank, 2);
  const TextSpot edge = spots.front();
  EXPECT_FALSE(FindPlace(c, room, "仮設支点ベント", std::span(&edge, 1), 110, 2, 25));
  // A text that must follow goes with it as its last line.
  placed = FindPlace(c, room, "仮設", std::span(&edge, 1), 110, 1, 25, "R=1");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->lines, (std::vector<std::string>{"仮設", "R=1"}));
}

// A name with no room whole keeps as much of its end as fits, after "…";
// with none at all, not even "…" and its last character, it finds no
// place and is not drawn.
TEST(FindNamePlace, CutAtItsFrontKeepingItsEnd) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  const FreeRoom room(c);
  const TextSpot spot{9500, 5000, AlignStart, 0};  // room for 5 full-width characters
  const auto placed = FindNamePlace(c, room, "仮設支点ベント１", std::span(&spot, 1), 110, 1, 25);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->lines, std::vector<std::string>{"…ベント１"});
  DrawPlaced(c, *placed);
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_EQ(c.texts()[0].text, "…ベント１");
  const TextSpot none{9990, 5000, AlignStart, 0};
  EXPECT_FALSE(FindNamePlace(c, room, "仮設１", std::span(&none, 1), 110, 1, 25));
  // A value is never cut, nor drawn where it has no room: it is lost.
  const DeclaredText value{"123.456", {none}};
  EXPECT_EQ(PlaceDeclared(c, room, std::span(&value, 1), 110, 25).front().placement,
            Placement::Lost);
  EXPECT_EQ(c.texts().size(), 1u);
}

// The end of a name after "…", as long as asked and never longer than the
// name; FindNamePlace gives none where not even the last character fits.
TEST(FindNamePlace, TheLongestEndThatFitsOrNone) {
  EXPECT_EQ(CutAtFront("仮設支点１", 2), "…点１");
  EXPECT_EQ(CutAtFront("仮設支点１", 9), "…仮設支点１");
  EXPECT_EQ(CutAtFront("A1", 1), "…1");
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  const FreeRoom room(c);
  const TextSpot spot{9500, 5000, AlignStart, 0};
  auto placed = FindNamePlace(c, room, "仮設支点ベント１", std::span(&spot, 1), 110, 1, 25, "R=1");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->lines, (std::vector<std::string>{"…ベント１", "R=1"}));
  EXPECT_TRUE(c.texts().empty());  // found, not drawn
  const TextSpot none{9990, 5000, AlignStart, 0};
  EXPECT_FALSE(FindNamePlace(c, room, "仮設１", std::span(&none, 1), 110, 1, 25));
}

// A row's name with no room even for "…" and its last character at its own
// spots takes the nearest clear place beside one, in the same row, rather
// than lie on its neighbours; with no clear place near, it finds none.
TEST(FindNameNearby, ShortestFormBesideItsSpotsWhereTheyHaveNoRoom) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignCentre);
  std::vector<PageBox> taken;
  for (double y : {5000.0, 4890.0}) {
    c.setCurrentX(5000);
    c.setCurrentY(y);
    c.drawText("MMMMMMMMMM");  // 500 wide, from 4750 to 5250
    taken.push_back(TextBoxAt(c, 5000, y, AlignCentre, "MMMMMMMMMM"));
  }
  const FreeRoom room(c);
  const std::vector<TextSpot> spots = RowSpots(5000, 5000, AlignCentre, 110, 2);
  const auto found = FindNameNearby(c, room, "仮設１", spots, 110, 1, 25);
  ASSERT_TRUE(found);
  const PlacedText& placed = *found;
  EXPECT_EQ(placed.lines, std::vector<std::string>{"…１"});
  EXPECT_DOUBLE_EQ(placed.spot.y, 5000);  // its own row
  const PageBox box = TextBoxAt(c, placed.spot.x, placed.spot.y, AlignCentre, "…１");
  for (const PageBox& other : taken) EXPECT_FALSE(TextOnText(box, other, 25));
  EXPECT_LT(std::abs(placed.spot.x - 5000), 1000);  // near its own place
  // Hemmed in on every side: no place.
  Canvas narrow = testing::SquarePage(metrics);
  DrawWall(narrow);
  const FreeRoom hemmed(narrow);
  EXPECT_FALSE(FindNameNearby(narrow, hemmed, "仮設１", spots, 110, 1, 25));
  // Where a spot holds the name whole, it stands there whole.
  Canvas open = testing::SquarePage(metrics);
  const FreeRoom free(open);
  const auto whole = FindNameNearby(open, free, "仮設１", spots, 110, 1, 25);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->lines, std::vector<std::string>{"仮設１"});
}

// Where a name stands, found without drawing: whole at a spot or its
// shortest form beside its spots, both clear; hemmed in on every side,
// nowhere.
TEST(FindNameNearby, TellsWhetherThePlaceFoundIsClear) {
  FixedTextMetrics metrics;
  const std::vector<TextSpot> spots = RowSpots(5000, 5000, AlignCentre, 110, 2);
  struct Case {
    const char* what;
    std::string across;  // drawn centred at 5000 in every row from 5000 down
    int rows;
    std::string lines;
    bool clear;
  };
  const Case cases[] = {
      {"open", "", 0, "仮設１", true},
      {"beside its spots", "MMMMMMMMMM", 2, "…１", true},
      {"hemmed in", std::string(120, 'M'), 14, "…１", false},
  };
  for (const Case& each : cases) {
    Canvas c = testing::SquarePage(metrics);
    c.setTextAlign(AlignCentre);
    for (int row = 0; row < each.rows; ++row) {
      c.setCurrentX(5000);
      c.setCurrentY(5000 - row * 110);
      c.drawText(each.across);
    }
    const std::size_t drawn = c.texts().size();
    const FreeRoom room(c);
    const std::optional<PlacedText> nearby = FindNameNearby(c, room, "仮設１", spots, 110, 1, 25);
    EXPECT_EQ(nearby.has_value(), each.clear) << each.what;
    if (nearby) {
      EXPECT_EQ(nearby->lines, std::vector<std::string>{each.lines}) << each.what;
      EXPECT_TRUE(room.clear(PlacedBoxes(c, *nearby), 25)) << each.what;
    }
    EXPECT_EQ(c.texts().size(), drawn) << each.what;  // found, not drawn
  }
}

// A name whose rows all lie below the drawing's bottom edge (its node's
// number pushed to the last row there is) takes a clear place in the rows
// above, inside the drawing; hemmed in there too, it finds none rather
// than one past the drawing's edge.
TEST(FindNameNearby, RowsPastTheDrawingsEdgeGiveWayToRowsInsideIt) {
  FixedTextMetrics metrics;
  const PageBox drawing{1000, 4800, 9000, 9000};
  const std::vector<TextSpot> spots = RowSpots(5000, 4700, AlignCentre, 110, 2);
  for (bool hemmed : {false, true}) {
    Canvas c = testing::SquarePage(metrics);
    c.setTextAlign(AlignCentre);
    std::vector<PageBox> taken;
    for (double y = 4920; y < (hemmed ? 9000 : 4921); y += 110) {
      const std::string text = hemmed ? std::string(150, 'M') : "MMMMMMMMMM";
      c.setCurrentX(5000);
      c.setCurrentY(y);
      c.drawText(text);
      taken.push_back(TextBoxAt(c, 5000, y, AlignCentre, text));
    }
    FreeRoom room(c);
    room.setBounds(drawing);
    const auto placed = FindNameNearby(c, room, "仮設１", spots, 110, 1, 25);
    ASSERT_EQ(placed.has_value(), !hemmed);
    if (hemmed) continue;
    EXPECT_EQ(placed->lines, std::vector<std::string>{"…１"});
    const PageBox box = TextBoxAt(c, placed->spot.x, placed->spot.y, AlignCentre, "…１");
    EXPECT_GE(box.bottom, drawing.bottom);
    EXPECT_LE(box.top, drawing.top);
    for (const PageBox& other : taken) EXPECT_FALSE(TextOnText(box, other, 25));
    EXPECT_LT(std::abs(placed->spot.x - 5000), 1000);  // near its own place
  }
}

// Labels in a row too close for their width take the next row in turn; the
// row each took comes back in the order given.
TEST(PlaceRows, NeighboursTakeTheRowsBelowInTurn) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  const FreeRoom room(c);
  const std::vector<RowText> labels = {
      {1300, "N2", 0}, {1000, "N1", 0}, {1100, "N15", 0}, {3000, "N3", 0}, {4000, "", 1}};
  const RowsTaken taken = PlaceRows(c, room, labels, 5000, 110, 3, 1, false);
  EXPECT_EQ(taken.rowOf, (std::vector<int>{0, 0, 1, 0, 1}));
  EXPECT_EQ(taken.rows, 2);
  EXPECT_DOUBLE_EQ(taken.bottom, 5000 - 110 - 100);
  ASSERT_EQ(c.texts().size(), 5u);  // the empty one too
  for (const CanvasText& t : c.texts()) {
    if (t.text == "N15") {
      EXPECT_DOUBLE_EQ(t.y, 4890);
    }
  }
}

// Node numbers crowded at one place, with no row below their own (past the
// bounds, as where load values or a caption take those rows), move beside
// their x in their own row, each on no other and a few of their half widths
// at most from it; where nothing beside holds them either, and no row past
// their own, they are left out rather than drawn over the first.
TEST(PlaceRows, NumbersWithNoRowAtTheirPlaceMoveBesideIt) {
  FixedTextMetrics metrics;
  const std::vector<RowText> labels = {
      {5000, "20", 0}, {5010, "21", 0}, {5020, "22", 0}, {5030, "23", 0}};
  for (bool hemmed : {false, true}) {
    SCOPED_TRACE(hemmed);
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    const double width = c.textWidth("20");
    const double gap = TextGap(c);
    // The first row only; hemmed, no wider than one number either.
    room.setBounds(hemmed ? PageBox{5000 - width, 4850, 5000 + width, 10000}
                          : PageBox{0, 4850, 10000, 10000});
    const RowsTaken taken = PlaceRows(c, room, labels, 5000, 110, 3, 1, false);
    EXPECT_EQ(taken.rowOf, (std::vector<int>{0, 0, 0, 0}));
    ASSERT_EQ(c.texts().size(), hemmed ? 1 : labels.size());
    std::vector<PageBox> boxes;
    for (std::size_t i = 0; i < c.texts().size(); ++i) {
      const CanvasText& t = c.texts()[i];
      EXPECT_EQ(t.text, labels[i].text);
      EXPECT_DOUBLE_EQ(t.y, 5000);
      boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
      const double centre = 0.5 * (boxes.back().left + boxes.back().right);
      EXPECT_LE(std::abs(centre - labels[i].x), 2 * (width + 2 * gap) + 1e-9) << t.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], gap)) << labels[i].text << labels[j].text;
  }
}

// Numbers crowded at one place, hemmed in beside it, with room below the
// rows they may take (their own and one more): the others take the rows
// past those in turn, as far as the room goes, each on no other; those the
// room holds no row for are left out. The rows taken come back.
TEST(PlaceRows, NumbersWithNoRoomInOrBesideTheirRowsTakeTheRowsPastThem) {
  FixedTextMetrics metrics;
  std::vector<RowText> labels;
  for (int n = 20; n < 28; ++n) labels.push_back({5000, std::to_string(n), 0});
  struct Case {
    double bottom;
    std::size_t drawn;
  } cases[] = {{4000, 8}, {4450, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bottom);
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    const double width = c.textWidth("20");
    room.setBounds({5000 - width, k.bottom, 5000 + width, 10000});
    const RowsTaken taken = PlaceRows(c, room, labels, 5000, 110, 1, 1, false);
    ASSERT_EQ(c.texts().size(), k.drawn);
    std::vector<int> rows;
    for (std::size_t i = 0; i < k.drawn; ++i) {
      const CanvasText& t = c.texts()[i];
      EXPECT_EQ(t.text, labels[i].text);
      EXPECT_DOUBLE_EQ(t.x, 5000);
      EXPECT_DOUBLE_EQ(t.y, 5000 - 110.0 * static_cast<double>(i));
      EXPECT_GE(t.y - 100, k.bottom);
      rows.push_back(static_cast<int>(i));
    }
    rows.resize(labels.size(), 0);
    EXPECT_EQ(taken.rowOf, rows);
    EXPECT_EQ(taken.rows, static_cast<int>(k.drawn));
  }
}

// A name whose row has no room for it centred on its x may begin or end
// there instead, where the row holds it so; without that it takes the next
// row down.
TEST(PlaceRows, ANameAsideBeginsOrEndsAtItsPlaceInItsOwnRow) {
  FixedTextMetrics metrics;
  const std::vector<RowText> labels = {{5000, "MMMMMMMMMM", 0}, {5300, "NNNN", 0}};
  for (bool aside : {false, true}) {
    Canvas c = testing::SquarePage(metrics);
    const FreeRoom room(c);
    const RowsTaken taken = PlaceRows(c, room, labels, 5000, 110, 3, 1, true, aside);
    EXPECT_EQ(taken.rowOf, (std::vector<int>{0, aside ? 0 : 1})) << aside;
    ASSERT_EQ(c.texts().size(), 2u);
    EXPECT_EQ(c.texts()[1].text, "NNNN");  // whole either way
    EXPECT_EQ(c.texts()[1].align, aside ? AlignStart : AlignCentre);
  }
}

// A row of names with room for one row only: the first name, wider than
// the page, is cut, and its cut copy, as long as its row holds, took the
// room the names after it needed, which, with no room even cut, are left
// out. With cutsLast the next names stand whole first and the cut copy
// keeps to the room they leave. Either way no text lies on another.
TEST(PlaceRows, NamesCutLastLeaveTheRoomToNamesThatStandWhole) {
  FixedTextMetrics metrics;
  const std::string wide = std::string(400, 'L') + "1";
  const std::vector<RowText> labels = {{1000, wide, 0}, {6000, "NAME2", 0}, {8000, "N3", 0}};
  for (bool cutsLast : {false, true}) {
    SCOPED_TRACE(cutsLast);
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    room.setBounds({0, 4850, 10000, 10000});  // the first row only
    PlaceRows(c, room, labels, 5000, 110, 3, 8, true, true, cutsLast);
    ASSERT_EQ(c.texts().size(), cutsLast ? 3u : 1u);
    std::vector<std::string> texts;
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      texts.push_back(t.text);
      boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0)) << texts[i] << " / " << texts[j];
    const bool nextWhole = std::find(texts.begin(), texts.end(), "NAME2") != texts.end();
    EXPECT_EQ(nextWhole, cutsLast);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "N3") != texts.end(), cutsLast);
    for (const std::string& text : texts)
      if (text != "NAME2" && text != "N3") {
        EXPECT_TRUE(text.starts_with("…") && text.ends_with("L1")) << text;
      }
  }
}

// A name hemmed in on every side, with no clear room even as "…" and its
// last character, by other texts or by lines: left out, never drawn over
// what lies there or across a line, whether the page shows it elsewhere
// or nowhere else (then it is lost, and the layout counts it). Alike in
// the rows PlaceRows fills and in those PlaceNameRows packs.
TEST(PlaceRows, ANameWithNoClearRoomEvenCutIsLeftOut) {
  FixedTextMetrics metrics;
  struct Case {
    const char* what;
    bool wholeElsewhere, shownElsewhere;
  } cases[] = {{"shown nowhere else", false, false},
               {"whole elsewhere", true, false},
               {"shown by the other strip", false, true}};
  auto drawLines = [](Canvas& c) {
    for (double x = 2000; x <= 8000; x += 10) c.drawLine(x, 3000, x, 5200);
  };
  for (const Case& k : cases)
    for (bool lines : {false, true})
      for (bool packed : {false, true}) {
        SCOPED_TRACE(std::string(k.what) + (lines ? ", lines" : ", texts") +
                     (packed ? ", packed" : ""));
        Canvas c = testing::SquarePage(metrics);
        if (lines)
          drawLines(c);
        else
          DrawWall(c);
        const std::size_t before = c.texts().size();
        const std::vector<RowText> labels = {
            {5000, "仮設１", 0, k.wholeElsewhere, false, k.shownElsewhere}};
        if (packed) {
          PlaceNameRows(c, {0, 0, 10000, 10000}, labels, 5000, 110, 3);
        } else {
          const FreeRoom room(c);
          PlaceRows(c, room, labels, 5000, 110, 3, 1, true);
        }
        EXPECT_EQ(c.texts().size(), before);
      }
}

}  // namespace
}  // namespace girvane
