#include "figures/declared_placement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "core/figures/texts_apart.h"
#include "draw/text_metrics.h"

namespace girvane {
namespace {

// What lies on the page before the search: a text "MMMMMMMM" centred at
// each point, and lines.
struct Obstacles {
  std::vector<std::pair<double, double>> texts;
  std::vector<PageBox> lines;  // from (left, bottom) to (right, top)
};

void DrawObstacles(Canvas& c, const Obstacles& on) {
  c.setTextAlign(AlignCentre);
  for (const auto& [x, y] : on.texts) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.drawText("MMMMMMMM");
  }
  for (const PageBox& l : on.lines) c.drawLine(l.left, l.bottom, l.right, l.top);
}

// What the search does with one text on a page of these obstacles, within
// bounds where given: its outcome and the texts it drew.
struct OnePlaced {
  DeclaredOutcome outcome;
  std::vector<CanvasText> drawn;
};

OnePlaced PlaceOne(const TextMetrics& metrics, const Obstacles& on, const DeclaredText& text,
                   const std::optional<PageBox>& bounds = std::nullopt) {
  Canvas c = testing::SquarePage(metrics);
  DrawObstacles(c, on);
  const std::size_t before = c.texts().size();
  FreeRoom room(c);
  if (bounds) room.setBounds(*bounds);
  const std::vector<DeclaredOutcome> outcomes =
      PlaceDeclared(c, room, std::span(&text, 1), 110, TextGap(c));
  EXPECT_EQ(outcomes.size(), 1u);
  return {outcomes.front(),
          {c.texts().begin() + static_cast<std::ptrdiff_t>(before), c.texts().end()}};
}

TEST(PlaceDeclared, EachTextAtItsFirstClearPlaceElseAsTheFigureDeclared) {
  // Places of "ABCD" (200 wide, 100 high): its own row at 5000, a row
  // higher at 5200, and further rows at 6000 and 7000.
  const std::vector<TextSpot> own = {{5000, 5000, AlignCentre, 0}, {5000, 5200, AlignCentre, 1}};
  const std::vector<TextSpot> further = {{5000, 6000, AlignCentre, 0},
                                         {5000, 7000, AlignCentre, 1}};
  struct Case {
    const char* what;
    Obstacles on;
    bool mayLeaveOut;
    std::optional<PageBox> roomBounds;
    Placement placement;
    double y;  // where it stands, for a text drawn
  } cases[] = {
      {"an empty page: its first place", {}, false, std::nullopt, Placement::Own, 5000},
      {"a text on the first place: the second",
       {{{5050, 5000}}, {}},
       false,
       std::nullopt,
       Placement::Own,
       5200},
      {"a text nearer than the gap beside the first place: the second",
       {{{5000 + 100 + 200 + 10, 5000}}, {}},
       false,
       std::nullopt,
       Placement::Own,
       5200},
      {"a line across the first place: the second",
       {{}, {{5000, 4800, 5000, 5100}}},
       false,
       std::nullopt,
       Placement::Own,
       5200},
      {"the first place outside the room's bounds: the second",
       {},
       false,
       PageBox{0, 5050, 10000, 10000},
       Placement::Own,
       5200},
      {"no own place, a copy: left out",
       {{{5000, 5000}, {5000, 5200}}, {}},
       true,
       std::nullopt,
       Placement::LeftOut,
       0},
      {"no own place: the first further row",
       {{{5000, 5000}, {5000, 5200}}, {}},
       false,
       std::nullopt,
       Placement::Further,
       6000},
      {"no own place, a line across the first further row: the second",
       {{{5000, 5000}, {5000, 5200}}, {{4000, 5950, 6000, 5950}}},
       false,
       std::nullopt,
       Placement::Further,
       7000},
      {"the further rows outside the room's bounds: lost",
       {{{5000, 5000}, {5000, 5200}}, {}},
       false,
       PageBox{0, 0, 10000, 5500},
       Placement::Lost,
       0},
      {"no own place and no further one: lost, not drawn",
       {{{5000, 5000}, {5000, 5200}, {5000, 6000}}, {{4950, 6800, 4950, 7100}}},
       false,
       std::nullopt,
       Placement::Lost,
       0},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const OnePlaced placed =
        PlaceOne(metrics, k.on, {"ABCD", own, k.mayLeaveOut, further}, k.roomBounds);
    EXPECT_EQ(placed.outcome.placement, k.placement);
    const bool drawn = k.placement == Placement::Own || k.placement == Placement::Further;
    ASSERT_EQ(placed.drawn.size(), drawn ? 1u : 0u);
    EXPECT_EQ(placed.outcome.at.has_value(), drawn);
    if (drawn) {
      EXPECT_EQ(placed.drawn.back().text, "ABCD");
      EXPECT_DOUBLE_EQ(placed.drawn.back().y, k.y);
      EXPECT_DOUBLE_EQ(placed.outcome.at->spot.y, k.y);
    }
  }
}

TEST(PlaceDeclared, ANameIsCutInItsOwnRowOnlyWhereItStandsWholeInNoFurtherOne) {
  // "NAMEWXYZ" (400 wide) at 5000 between two texts that leave it 350:
  // room for it cut at its front, not whole; a further row at 6000.
  const std::vector<TextSpot> own = {{5000, 5000, AlignCentre, 0}};
  const std::vector<TextSpot> further = {{5000, 6000, AlignCentre, 0}};
  const std::vector<std::pair<double, double>> narrow = {{4600, 5000}, {5400, 5000}};
  struct Case {
    const char* what;
    bool mayLeaveOut;
    bool furtherTaken, ownTakenEvenCut;
    Placement placement;
    double y;
    bool cut;
  } cases[] = {
      {"whole in the further row before cut in its own", false, false, false, Placement::Further,
       6000, false},
      {"the further row taken: cut in its own", false, true, false, Placement::Own, 5000, true},
      {"a copy: cut in its own before it is left out", true, false, false, Placement::Own, 5000,
       true},
      {"a copy with no room even cut: left out", true, false, true, Placement::LeftOut, 0, false},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = testing::SquarePage(metrics);
    Obstacles on{narrow, {}};
    if (k.furtherTaken) on.texts.push_back({5000, 6000});
    if (k.ownTakenEvenCut) on.texts.push_back({5000, 5000});
    DrawObstacles(c, on);
    FreeRoom room(c);
    DeclaredText name{"NAMEWXYZ", own, k.mayLeaveOut, further};
    name.mayCut = true;
    const DeclaredOutcome outcome = FindDeclared(c, room, name, 110, TextGap(c));
    EXPECT_EQ(outcome.placement, k.placement);
    ASSERT_EQ(outcome.at.has_value(), k.placement != Placement::LeftOut);
    if (!outcome.at) continue;
    EXPECT_DOUBLE_EQ(outcome.at->spot.y, k.y);
    const std::string& text = outcome.at->lines.front();
    if (k.cut) {
      EXPECT_TRUE(text.starts_with("\xE2\x80\xA6") && text.ends_with("XYZ")) << text;
    } else {
      EXPECT_EQ(text, "NAMEWXYZ");
    }
  }
}

TEST(PlaceDeclared, TheRowsPastItsOwnAsFarAsTheRoomGoes) {
  // One own row at 5000, taken: the rows past it run downwards, 110 apart.
  const std::vector<TextSpot> own = {{5000, 5000, AlignCentre, 0}};
  struct Case {
    const char* what;
    Obstacles on;
    double roomBottom;
    Placement placement;
    double y;
  } cases[] = {
      {"the next row down", {{{5000, 5000}}, {}}, 0, Placement::Further, 4890},
      {"the next row taken: the one below it",
       {{{5000, 5000}, {5000, 4890}}, {}},
       0,
       Placement::Further,
       4780},
      {"no row past it in the room: lost", {{{5000, 5000}}, {}}, 4850, Placement::Lost, 0},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = testing::SquarePage(metrics);
    DrawObstacles(c, k.on);
    FreeRoom room(c);
    room.setBounds({0, k.roomBottom, 10000, 10000});
    DeclaredText text{"ABCD", own};
    text.rowsPast = true;
    const DeclaredOutcome outcome = FindDeclared(c, room, text, 110, TextGap(c));
    EXPECT_EQ(outcome.placement, k.placement);
    ASSERT_EQ(outcome.at.has_value(), k.placement == Placement::Further);
    if (outcome.at) {
      EXPECT_DOUBLE_EQ(outcome.at->spot.y, k.y);
    }
  }
}

TEST(PlaceDeclared, TextsPlacedEarlierInTheSearchAreKeptClearOf) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  FreeRoom room(c);
  // Three texts offered the same two places, the third one as a copy.
  const std::vector<TextSpot> places = {{3000, 3000, AlignCentre, 0}, {3000, 3200, AlignCentre, 1}};
  const std::vector<DeclaredText> texts = {
      {"200 x 16", places}, {"180 x 15", places}, {"160 x 12", places, true}};
  const std::vector<DeclaredOutcome> outcomes = PlaceDeclared(c, room, texts, 110, TextGap(c));
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].placement, Placement::Own);
  EXPECT_EQ(outcomes[1].placement, Placement::Own);
  EXPECT_EQ(outcomes[2].placement, Placement::LeftOut);
  EXPECT_DOUBLE_EQ(outcomes[0].at->spot.y, 3000);
  EXPECT_DOUBLE_EQ(outcomes[1].at->spot.y, 3200);
  EXPECT_EQ(CountPlaced(outcomes, Placement::Own), 2u);
  EXPECT_EQ(CountPlaced(outcomes, Placement::LeftOut), 1u);
  EXPECT_EQ(c.texts().size(), 2u);
}

// A note of three lines stands whole at the first place that holds all
// three, its own before the further ones, or not at all; a name that is
// cut before it takes a further row stands cut in its own row.
TEST(PlaceDeclared, ANoteOfSeveralLinesStandsTogetherOrNotAtAll) {
  // The note's lines (up to 300 wide) 110 apart downwards from its place.
  const std::vector<std::string> lines = {"AAAAAA", "BBBB", "CCCCCC"};
  const std::vector<TextSpot> own = {{5000, 5000, AlignCentre, 0}, {5000, 4000, AlignCentre, 1}};
  const std::vector<TextSpot> further = {{8000, 5000, AlignCentre, 0}};
  struct Case {
    const char* what;
    Obstacles on;
    bool mayLeaveOut;
    Placement placement;
    double x, y;
  } cases[] = {
      {"an empty page: its first place", {}, false, Placement::Own, 5000, 5000},
      {"its last line taken at the first: the second",
       {{{5000, 4780}}, {}},
       false,
       Placement::Own,
       5000,
       4000},
      {"a line across the middle line at the second: the further place",
       {{{5000, 4780}}, {{4900, 3800, 4900, 3950}}},
       false,
       Placement::Further,
       8000,
       5000},
      {"no own place, a copy: left out",
       {{{5000, 4780}, {5000, 3890}}, {}},
       true,
       Placement::LeftOut,
       0,
       0},
      {"no place at all: lost, not drawn",
       {{{5000, 4780}, {5000, 3890}, {8000, 5000}}, {}},
       false,
       Placement::Lost,
       0,
       0},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DeclaredText note{{}, own, k.mayLeaveOut, further};
    note.lines = lines;
    const OnePlaced placed = PlaceOne(metrics, k.on, note);
    EXPECT_EQ(placed.outcome.placement, k.placement);
    const bool drawn = k.placement == Placement::Own || k.placement == Placement::Further;
    ASSERT_EQ(placed.drawn.size(), drawn ? 3u : 0u);
    for (std::size_t i = 0; drawn && i < 3; ++i) {
      const CanvasText& t = placed.drawn[i];
      EXPECT_EQ(t.text, lines[i]);
      EXPECT_DOUBLE_EQ(t.x, k.x);
      EXPECT_DOUBLE_EQ(t.y, k.y - 110.0 * static_cast<double>(i));
    }
  }

  // "NAMEWXYZ" (400 wide) at 5000 between two texts that leave it 350, a
  // further row at 6000 clear: cut in its own row first.
  Canvas c = testing::SquarePage(metrics);
  DrawObstacles(c, {{{4600, 5000}, {5400, 5000}}, {}});
  FreeRoom room(c);
  DeclaredText name{
      "NAMEWXYZ", {{5000, 5000, AlignCentre, 0}}, false, {{5000, 6000, AlignCentre, 0}}};
  name.mayCut = true;
  name.cutBeforeFurther = true;
  const DeclaredOutcome outcome = FindDeclared(c, room, name, 110, TextGap(c));
  EXPECT_EQ(outcome.placement, Placement::Own);
  ASSERT_TRUE(outcome.at);
  EXPECT_DOUBLE_EQ(outcome.at->spot.y, 5000);
  EXPECT_TRUE(outcome.at->lines.front().starts_with("\xE2\x80\xA6"));
}

// Generated crowds: from a seed, 60 texts of 1 to 12 characters near a
// stretch of the page a tenth of it wide, crossed by 8 lines, each text
// offered its own point and two rows above it, half of them copies that
// may be left out, the others with three further rows higher up; the
// seeds reach crowds where most texts find no own place.
TEST(PlaceDeclared, NeverDrawsATextOverAnotherOrAcrossALine) {
  FixedTextMetrics metrics;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto uniform = [&](double a, double b) {
      return std::uniform_real_distribution<double>(a, b)(random);
    };
    Canvas c = testing::SquarePage(metrics);
    std::vector<PageBox> lines;
    for (int i = 0; i < 8; ++i) {
      const double x = uniform(4500, 5500);
      lines.push_back({x, uniform(3000, 5000), x + uniform(-200, 200), uniform(5000, 7000)});
      c.drawLine(lines.back().left, lines.back().bottom, lines.back().right, lines.back().top);
    }
    std::vector<DeclaredText> texts;
    for (int i = 0; i < 60; ++i) {
      const double x = uniform(4500, 5500), y = uniform(4000, 6000);
      DeclaredText text{std::string(1 + random() % 12, static_cast<char>('A' + i % 26))};
      for (int r = 0; r < 3; ++r) text.places.push_back({x, y + 110.0 * r, AlignCentre, r});
      text.mayLeaveOut = i % 2 == 0;
      for (int r = 0; r < 3; ++r) text.further.push_back({x, 8000 + 110.0 * r, AlignCentre, r});
      texts.push_back(std::move(text));
    }
    FreeRoom room(c);
    const std::vector<DeclaredOutcome> outcomes = PlaceDeclared(c, room, texts, 110, TextGap(c));
    ASSERT_EQ(outcomes.size(), texts.size());
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (texts[i].mayLeaveOut) {
        EXPECT_NE(outcomes[i].placement, Placement::Further);
        EXPECT_NE(outcomes[i].placement, Placement::Lost);
      } else {
        EXPECT_NE(outcomes[i].placement, Placement::LeftOut);
      }
      drawn += outcomes[i].at ? 1 : 0;
    }
    ASSERT_EQ(c.texts().size(), drawn);
    EXPECT_GT(CountPlaced(outcomes, Placement::LeftOut), 0u);
    EXPECT_GT(CountPlaced(outcomes, Placement::Further), 0u);
    // Every text drawn lies on no other and is crossed by no line: a
    // room of the finished page finds each clear once it is taken away.
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0))
            << c.texts()[i].text << " over " << c.texts()[j].text;
    Canvas linesOnly = testing::SquarePage(metrics);
    for (const PageBox& l : lines) linesOnly.drawLine(l.left, l.bottom, l.right, l.top);
    const FreeRoom bare(linesOnly);
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_TRUE(bare.clear(boxes[i], 0)) << c.texts()[i].text << " crossed by a line";
  }
}

// A text whose own place is taken, with a run of places that waits for the
// others: the text whose own place that run offers takes it first, and the
// waiting one goes on to its next run. Without the wait, the first text
// takes the place and the second, with no other, is lost.
TEST(PlaceDeclared, ARunThatWaitsLeavesTheOthersTheirOwnPlacesFirst) {
  FixedTextMetrics metrics;
  for (const bool waits : {true, false}) {
    SCOPED_TRACE(waits ? "waits" : "in turn");
    Canvas c = testing::SquarePage(metrics);
    DrawObstacles(c, {{{5000, 5000}}, {}});
    const std::size_t before = c.texts().size();
    FreeRoom room(c);
    DeclaredText first{"ABCD", {}};
    PlaceTry aside{{{5000, 6000, AlignCentre, 0}}};
    aside.as = Placement::Further;
    aside.afterAll = waits;
    PlaceTry higher{{{5000, 7000, AlignCentre, 0}}};
    higher.as = Placement::Further;
    first.tries = {PlaceTry{{{5000, 5000, AlignCentre, 0}}}, aside, higher};
    const std::vector<DeclaredText> texts = {first, {"WXYZ", {{5000, 6000, AlignCentre, 0}}}};
    const std::vector<DeclaredOutcome> placed = PlaceDeclared(c, room, texts, 110, TextGap(c));
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].placement, Placement::Further);
    ASSERT_TRUE(placed[0].at);
    EXPECT_DOUBLE_EQ(placed[0].at->spot.y, waits ? 7000 : 6000);
    EXPECT_EQ(placed[1].placement, waits ? Placement::Own : Placement::Lost);
    ASSERT_EQ(c.texts().size(), before + (waits ? 2u : 1u));
    // Drawn in the order placed: the waiting one last.
    EXPECT_EQ(c.texts().back().text, "ABCD");
  }
}

// A text that may stand whole on one line or as its head over its tail,
// the second line costing a row: the nearer of the two, the text whole
// where both cost as much. Its own place (rank 0) is too narrow between two
// lines for it whole; a place a row further (rank 1 or 2) is open.
TEST(PlaceDeclared, ATextBrokenAtItsOwnPointWhereThatStandsNearer) {
  FixedTextMetrics metrics;
  struct Case {
    int openRank;
    std::vector<std::string> lines;
  } cases[] = {{1, {"NAME(1.5m)"}}, {2, {"NAME", "(1.5m)"}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.openRank);
    Canvas c = testing::SquarePage(metrics);
    // "NAME(1.5m)" is 500 wide; "NAME" 200, "(1.5m)" 300.
    DrawObstacles(c, {{}, {{4820, 4600, 4820, 5100}, {5180, 4600, 5180, 5100}}});
    FreeRoom room(c);
    DeclaredText label{"NAME(1.5m)", {}};
    PlaceTry run{{{5000, 5000, AlignCentre, 0}, {2000, 5000, AlignCentre, k.openRank}}};
    run.orBroken = true;
    run.head = "NAME";
    run.tail = "(1.5m)";
    label.tries = {run};
    const DeclaredOutcome placed = FindDeclared(c, room, label, 110, TextGap(c));
    ASSERT_TRUE(placed.at);
    EXPECT_EQ(placed.at->lines, k.lines);
    EXPECT_DOUBLE_EQ(placed.at->spot.x, k.lines.size() == 2 ? 5000 : 2000);
  }
}

// A run judged at a gap of its own beside the texts in its row rather than
// the search's (25, a quarter of the font): "ABCD" (200 wide) beside
// "MMMMMMMM" (4800 to 5200) 10 from it at 5310, 40 from it at 5340, and
// far from it at 7000. Each run keeps its gap to itself.
TEST(FindDeclared, ARunIsJudgedAtItsOwnGapWhereItGivesOne) {
  FixedTextMetrics metrics;
  auto run = [](double x, std::optional<double> gap) {
    PlaceTry made{{{x, 5000, AlignCentre, 0}}};
    made.gap = gap;
    return made;
  };
  struct Case {
    const char* name;
    std::vector<PlaceTry> runs;
    std::optional<double> x;  // where it stands; none where it is lost
  } cases[] = {
      {"nearer than the search's gap", {run(5310, std::nullopt)}, std::nullopt},
      {"nearer, judged at no gap", {run(5310, 0.0)}, 5310},
      {"apart by the search's gap, not by the run's", {run(5340, 50.0)}, std::nullopt},
      {"apart by the search's gap", {run(5340, std::nullopt)}, 5340},
      {"the run's gap its own: the next at the search's",
       {run(5310, 50.0), run(5310, std::nullopt), run(7000, std::nullopt)},
       7000},
      {"the next run at a gap of its own", {run(5340, 50.0), run(5310, 0.0)}, 5310},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DeclaredText text{"ABCD", {}};
    text.tries = k.runs;
    const OnePlaced placed = PlaceOne(metrics, {{{5000, 5000}}, {}}, text);
    if (!k.x) {
      EXPECT_EQ(placed.outcome.placement, Placement::Lost);
      EXPECT_TRUE(placed.drawn.empty());
      continue;
    }
    EXPECT_EQ(placed.outcome.placement, Placement::Own);
    ASSERT_EQ(placed.drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(placed.drawn.front().x, *k.x);
  }
}

// The runs a text's own places, further rows and cuts make, in their
// order: the same as the text declared so.
TEST(TriesOf, OwnPlacesFurtherRowsAndCutsInTheirOrder) {
  const std::vector<TextSpot> own = {{5000, 5000, AlignCentre, 0}};
  const std::vector<TextSpot> further = {{5000, 6000, AlignCentre, 0}};
  struct Case {
    const char* what;
    bool mayLeaveOut, mayCut, cutBeforeFurther;
    std::vector<std::pair<bool, Placement>> runs;  // cut, as
  } cases[] = {
      {"a value", false, false, false, {{false, Placement::Own}, {false, Placement::Further}}},
      {"a copy", true, false, false, {{false, Placement::Own}}},
      {"a copy of a name", true, true, false, {{false, Placement::Own}, {true, Placement::Own}}},
      {"a name",
       false,
       true,
       false,
       {{false, Placement::Own},
        {false, Placement::Further},
        {true, Placement::Own},
        {true, Placement::Further}}},
      {"a name cut before further",
       false,
       true,
       true,
       {{false, Placement::Own},
        {true, Placement::Own},
        {false, Placement::Further},
        {true, Placement::Further}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DeclaredText text{"ABCD", own, k.mayLeaveOut, further};
    text.mayCut = k.mayCut;
    text.cutBeforeFurther = k.cutBeforeFurther;
    text.rowsPast = true;
    const std::vector<PlaceTry> runs = TriesOf(text);
    ASSERT_EQ(runs.size(), k.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].cut, k.runs[i].first) << i;
      EXPECT_EQ(runs[i].as, k.runs[i].second) << i;
      const bool furtherRun = runs[i].as == Placement::Further;
      EXPECT_EQ(runs[i].spots.front().y, furtherRun ? 6000 : 5000) << i;
      // The rows past its own places come after the further ones.
      EXPECT_EQ(runs[i].rowsPastOf.size(), furtherRun ? 1u : 0u) << i;
    }
  }
}

// "ABCD" (200 wide, 100 high) at x in the rows 5000 and 5110, in the
// order given.
DeclaredText InRows(double x, std::vector<double> rows) {
  DeclaredText text{"ABCD"};
  for (std::size_t k = 0; k < rows.size(); ++k)
    text.places.push_back({x, rows[k], AlignCentre, static_cast<int>(k)});
  return text;
}

TEST(PlaceDeclaredApart, EachAtAPlaceOfItsOwnApartFromTheOthersElseInTurn) {
  struct Case {
    const char* what;
    std::vector<DeclaredText> texts;
    Obstacles on;
    std::vector<Placement> placements;
    std::vector<double> ys;  // where each drawn stands, 0 for none
  } cases[] = {
      {"the first clear place of each where they leave each other one",
       {InRows(5000, {5000, 5110}), InRows(5150, {5110, 5000}), InRows(5600, {5000, 5110})},
       {},
       {Placement::Own, Placement::Own, Placement::Own},
       {5000, 5110, 5000}},
      {"an earlier text takes its next place where a later finds none",
       {InRows(5000, {5000, 5110}), InRows(5150, {5000, 5110}), InRows(5300, {5110})},
       {},
       {Placement::Own, Placement::Own, Placement::Own},
       {5110, 5000, 5110}},
      {"a text clear nowhere is lost and the others need not keep clear of it",
       {InRows(5000, {5000}), InRows(5150, {5000, 5110}), InRows(8000, {5000})},
       {{{5000, 5000}}, {}},
       {Placement::Lost, Placement::Own, Placement::Own},
       {0, 5110, 5000}},
      {"no choice: in turn, the one the others leave no place lost, the stretch past it apart",
       {InRows(5000, {5000, 5110}), InRows(5100, {5000, 5110}), InRows(5200, {5000, 5110}),
        InRows(8000, {5110, 5000})},
       {},
       {Placement::Own, Placement::Own, Placement::Lost, Placement::Own},
       {5000, 5110, 0, 5110}},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = testing::SquarePage(metrics);
    DrawObstacles(c, k.on);
    const std::size_t before = c.texts().size();
    FreeRoom room(c);
    const std::vector<DeclaredOutcome> outcomes =
        PlaceDeclaredApart(c, room, k.texts, 110, TextGap(c));
    ASSERT_EQ(outcomes.size(), k.texts.size());
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(outcomes[i].placement, k.placements[i]);
      ASSERT_EQ(outcomes[i].at.has_value(), k.ys[i] != 0);
      if (!outcomes[i].at) continue;
      ++drawn;
      EXPECT_DOUBLE_EQ(outcomes[i].at->spot.y, k.ys[i]);
    }
    EXPECT_EQ(c.texts().size() - before, drawn);
    EXPECT_EQ(testing::TextsOverTexts(c, before), std::vector<std::string>());
  }
}

TEST(PlaceDeclaredApart, AStretchPastTheTriesItAllowsIsPlacedInTurnNeverOverAnother) {
  // A chain of forty texts in three rows, each meeting its neighbours
  // only, and at its end two more that meet each other and its last two:
  // no choice, found only by going back through every way of the chain
  // (three times two to the thirty-ninth), far past the tries the search
  // allows. In turn, the last of them finds no row.
  std::vector<DeclaredText> texts;
  const std::vector<double> rows = {5000, 5110, 5220};
  for (int i = 0; i < 40; ++i) texts.push_back(InRows(2000 + 150 * i, rows));
  const double last = 2000 + 150 * 39;
  texts.push_back(InRows(last - 60, rows));
  texts.push_back(InRows(last - 60, rows));
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  FreeRoom room(c);
  const std::vector<DeclaredOutcome> outcomes = PlaceDeclaredApart(c, room, texts, 110, TextGap(c));
  EXPECT_EQ(CountPlaced(outcomes, Placement::Own), 41u);
  EXPECT_EQ(outcomes.back().placement, Placement::Lost);
  EXPECT_EQ(c.texts().size(), 41u);
  EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
}

TEST(PlaceDeclaredInOrders, TheOrderThatCutsFewestIsKeptAndTheOnesAfterItUntried) {
  // "AAAAAAAA" (400 wide) has one place, where "BBBB" (200) placed first
  // leaves it room only cut; "BBBB" has a row above as well.
  DeclaredText a{"AAAAAAAA", {{5000, 5000, AlignCentre, 0}}};
  a.mayCut = true;
  a.mayLeaveOut = true;
  DeclaredText b{"BBBB", {{5300, 5000, AlignCentre, 0}, {5300, 5110, AlignCentre, 1}}};
  b.mayCut = true;
  const std::vector<DeclaredText> texts = {a, b};
  struct Case {
    const char* what;
    std::vector<std::vector<std::size_t>> orders;
    std::size_t cut;
    double yOfB;
  } cases[] = {
      {"one order: kept, though it cuts", {{1, 0}}, 1, 5000},
      {"a later order that cuts none", {{1, 0}, {0, 1}}, 0, 5110},
      {"the first cuts none: kept", {{0, 1}, {1, 0}}, 0, 5110},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    const std::vector<DeclaredOutcome> outcomes =
        PlaceDeclaredInOrders(c, room, texts, k.orders, 110, TextGap(c));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(CountCut(texts, outcomes), k.cut);
    ASSERT_TRUE(outcomes[0].at && outcomes[1].at);
    EXPECT_DOUBLE_EQ(outcomes[1].at->spot.y, k.yOfB);
    // What the canvas holds is the placing kept, and the room over it
    // sees it so.
    ASSERT_EQ(c.texts().size(), 2u);
    EXPECT_EQ(c.texts()[0].text.starts_with("\xE2\x80\xA6") ||
                  c.texts()[1].text.starts_with("\xE2\x80\xA6"),
              k.cut > 0);
    EXPECT_EQ(testing::TextsOverTexts(c), std::vector<std::string>());
    EXPECT_FALSE(room.clear(TextBoxAt(c, 5000, 5000, AlignCentre, "A"), TextGap(c)));
  }
}

TEST(PlaceDeclared, ATurnedTextIsJudgedByTheBoxesTheFigureGivesIt) {
  // A text standing upright, 100 wide and 800 high down from its point:
  // at 5000, else 4800, else 4600; a box off the drawing is clear.
  auto upright = [](const TextSpot& spot) {
    if (spot.x < 0) return std::vector<PageBox>();
    return std::vector<PageBox>{{spot.x - 100, spot.y - 800, spot.x, spot.y}};
  };
  struct Case {
    const char* what;
    Obstacles on;
    std::vector<double> places;
    bool mayLeaveOut;
    Placement placement;
    double x;
  } cases[] = {
      {"its first place", {}, {5000, 4800}, false, Placement::Own, 5000},
      {"a text across the first: the next",
       {{{5150, 4500}}, {}},
       {5000, 4800},
       false,
       Placement::Own,
       4800},
      {"a line across both: left out",
       {{}, {{4000, 4500, 6000, 4500}}},
       {5000, 4800},
       true,
       Placement::LeftOut,
       0},
      {"a line across both: lost",
       {{}, {{4000, 4500, 6000, 4500}}},
       {5000, 4800},
       false,
       Placement::Lost,
       0},
      {"nothing of it on the drawing: there",
       {{}, {{4000, 4500, 6000, 4500}}},
       {5000, -100},
       false,
       Placement::Own,
       -100},
  };
  FixedTextMetrics metrics;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DeclaredText text{"TITLE"};
    for (double x : k.places) text.places.push_back({x, 5000, AlignEnd, 0});
    text.mayLeaveOut = k.mayLeaveOut;
    text.turnedBoxes = upright;
    const OnePlaced placed = PlaceOne(metrics, k.on, text);
    EXPECT_EQ(placed.outcome.placement, k.placement);
    ASSERT_EQ(placed.drawn.size(), k.x != 0 ? 1u : 0u);
    if (k.x != 0) {
      EXPECT_DOUBLE_EQ(placed.drawn.front().x, k.x);
    }
  }
}

TEST(PlaceDeclared, ARunOfTextBrokenAsGivenTakesTheFirstClearSpotInItsOrder) {
  // Broken into two lines at spots given out of the order of their ranks:
  // the first clear one in the order given, the lines 110 apart.
  DeclaredText text{"ABCDEFGH"};
  PlaceTry packed;
  packed.broken = {"ABCD", "EFGH"};
  packed.spots = {{5000, 5000, AlignStart, 3}, {6000, 5000, AlignStart, 0}};
  packed.madeWhenReached = [] { return std::vector<TextSpot>{{7000, 5000, AlignStart, 0}}; };
  text.tries = {packed};
  FixedTextMetrics metrics;
  for (const auto& [taken, x] : std::vector<std::pair<std::vector<double>, double>>{
           {{}, 5000}, {{5100}, 6000}, {{5100, 6100}, 7000}, {{5100, 6100, 7100}, 0}}) {
    SCOPED_TRACE(x);
    Obstacles on;
    for (double at : taken) on.texts.push_back({at, 4890});
    const OnePlaced placed = PlaceOne(metrics, on, text);
    ASSERT_EQ(placed.drawn.size(), x != 0 ? 2u : 0u);
    if (x == 0) continue;
    EXPECT_EQ(placed.drawn[0].text, "ABCD");
    EXPECT_EQ(placed.drawn[1].text, "EFGH");
    EXPECT_DOUBLE_EQ(placed.drawn[0].x, x);
    EXPECT_DOUBLE_EQ(placed.drawn[1].y, 4890);
  }
}

}  // namespace
}  // namespace girvane
