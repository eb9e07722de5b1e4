#include "figures/farther_place.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/point_list.h"
#include "draw/text_metrics.h"
#include "figures/declared_placement.h"

namespace girvane {
namespace {

// A text of 5 half-width characters (250 wide) whose own place, centred at
// x 5000, is taken; what lies in its row, where it is allowed first, and
// how far it may move (100 a shift), and where it lands: the nearest clear
// place, within least .. most before beyond them; none past the last shift.
struct FartherCase {
  const char* what;
  std::vector<std::pair<double, std::string>> taken;  // texts centred in the row
  double least, most;
  int count;
  std::optional<double> x;
};

TEST(FindFartherPlace, TakesTheNearestClearPlaceOnItsOwnSideFirst) {
  const double inf = std::numeric_limits<double>::infinity();
  const FartherCase cases[] = {
      {"own place taken: the nearest shift right", {{5000, "XXXXXXXX"}}, -inf, inf, 30, 5400},
      {"right side taken too: the nearest shift left",
       {{5000, "XXXXXXXX"}, {5600, "XXXXXXXX"}},
       -inf,
       inf,
       30,
       4600},
      {"right of its own side left first though nearer",
       {{5000, "XXXXXXXX"}},
       4000,
       5300,
       30,
       4600},
      {"its own side full: past the midway mark",
       {{5000, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}},
       4200,
       5800,
       30,
       6000},
      {"no shift reaches a clear place", {{5000, "XXXXXXXXXXXXXXXXXXXX"}}, -inf, inf, 3, {}},
      {"the own place clear stays", {{7000, "XXXX"}}, -inf, inf, 30, 5000},
  };
  for (const FartherCase& test : cases) {
    SCOPED_TRACE(test.what);
    FixedTextMetrics metrics;
    Canvas c = testing::SquarePage(metrics);
    c.setTextAlign(AlignCentre);
    for (const auto& [x, text] : test.taken) {
      c.setCurrentX(x);
      c.setCurrentY(5000);
      c.drawText(text);
    }
    FreeRoom room(c);
    const TextSpot own{5000, 5000, AlignCentre, 0};
    const std::optional<PlacedText> placed = FindFartherPlace(
        c, room, "R=1kN", std::span(&own, 1), 110, 1, 25, {100, test.count, test.least, test.most});
    ASSERT_EQ(placed.has_value(), test.x.has_value());
    if (!placed) continue;
    EXPECT_DOUBLE_EQ(placed->spot.x, *test.x);
    EXPECT_DOUBLE_EQ(placed->spot.y, 5000);
  }
}

// The search as it reads: the spots as they are, then shifted one shift
// right and left, two, and so on, the nearer ones first; find looks at
// each.
template <typename Find>
std::optional<PlacedText> InTurn(const std::vector<TextSpot>& spots, const Shifts& shifts,
                                 Find find) {
  if (auto placed = find(spots)) return placed;
  std::vector<TextSpot> moved = spots;
  for (bool nearest : {true, false})
    for (int k = 1; k <= shifts.count; ++k)
      for (double sign : {1.0, -1.0}) {
        const double by = sign * k * shifts.shift;
        const double anchor = spots.front().x + by;
        if ((anchor >= shifts.least && anchor <= shifts.most) != nearest) continue;
        for (std::size_t i = 0; i < spots.size(); ++i) moved[i].x = spots[i].x + by;
        if (auto placed = find(moved)) return placed;
      }
  return std::nullopt;
}

// A text at every place FindPlace tries at each shift in turn.
std::optional<PlacedText> EveryShiftInTurn(const Canvas& c, const FreeRoom& room,
                                           const std::string& text,
                                           const std::vector<TextSpot>& spots, double step,
                                           int maxLines, double gap, const Shifts& shifts) {
  return InTurn(spots, shifts, [&](const std::vector<TextSpot>& at) {
    return FindPlace(c, room, text, at, step, maxLines, gap);
  });
}

// A name whole at every shift in turn, else cut at its front at every
// shift in turn.
std::optional<PlacedText> NameInTurn(const Canvas& c, const FreeRoom& room, const std::string& name,
                                     const std::vector<TextSpot>& spots, double step, int maxLines,
                                     double gap, const Shifts& shifts) {
  if (auto placed = EveryShiftInTurn(c, room, name, spots, step, maxLines, gap, shifts))
    return placed;
  return InTurn(spots, shifts, [&](const std::vector<TextSpot>& at) {
    return FindNamePlace(c, room, name, at, step, maxLines, gap);
  });
}

// A crowded row from a seed, on a square page or on one whose units are
// wider than high, as the step figure's: up to 250 texts of 1 to 9
// characters in three alignments in and about the rows of the spots, up to
// 40 lines (upright, level, slanting, some a row long, some crossing the
// page), outlines of triangles, filled and hollow, and circles, up to 3
// boxes kept clear, and now and then bounds narrower than the page; a text
// of 1 to 8 characters offered 1 to 4 spots in up to 3 rows, whole or in
// 2 lines, and shifts of 20 to 150 units, 1 to 60 of them each way,
// kept near its own x or not. The places skipped for what surely lies
// there change nothing: the place found, or none, is the one trying every
// shift in turn finds, and so is the declared search's for the text.
TEST(FindFartherPlace, SkippingWhatSurelyLiesInTheRowFindsWhatEveryShiftInTurnFinds) {
  FixedTextMetrics metrics;
  int found = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    Canvas c = testing::SquarePage(metrics);
    if (seed % 2 == 0) c.setPageSize(5760, 4320);
    const double row = 5000, step = 110;
    auto word = [&](int most) {
      return std::string(static_cast<std::size_t>(integer(1, most)), 'X');
    };
    const int aligns[] = {AlignStart, AlignCentre, AlignEnd};
    for (int t = integer(0, 250); t > 0; --t) {
      c.setTextAlign(aligns[integer(0, 2)]);
      c.setCurrentX(real(0, 10000));
      c.setCurrentY(row + step * integer(-3, 1) + real(-30, 30));
      c.drawText(word(9));
    }
    for (int l = integer(0, 40); l > 0; --l) {
      const double x = real(0, 10000), y = row + real(-500, 300);
      switch (integer(0, 3)) {
        case 0: c.drawLine(x, y, x, y + real(10, 600)); break;
        case 1: c.drawLine(x, y, x + real(10, 800), y); break;
        case 2: c.drawLine(x, y, x + real(-300, 300), y + real(-300, 300)); break;
        default: c.drawLine(x, 0, x, 10000); break;
      }
    }
    for (int p = integer(0, 4); p > 0; --p) {
      const double x = real(0, 10000), y = row + real(-400, 100);
      c.setFillStyle(integer(0, 1) == 0 ? FillNone : FillSolid);
      const std::array<CanvasPoint, 3> corners{CanvasPoint{x, y + 60}, CanvasPoint{x - 40, y},
                                               CanvasPoint{x + 40, y}};
      c.drawPolygon(FormatPointList(corners));
    }
    for (int k = integer(0, 3); k > 0; --k) c.drawCircle(real(0, 10000), row + real(-300, 100), 30);
    FreeRoom room(c);
    std::vector<PageBox> kept;
    for (int k = integer(0, 3); k > 0; --k) {
      const double x = real(0, 9000), y = row + real(-300, 100);
      kept.push_back({x, y - 100, x + real(50, 1000), y});
    }
    room.keepClear(kept);
    if (integer(0, 3) == 0) room.setBounds({real(0, 3000), 0, real(7000, 10000), 10000});
    const double x = real(1000, 9000);
    std::vector<TextSpot> spots;
    for (int k = integer(1, 4); k > 0; --k)
      spots.push_back({x, row - step * integer(0, 2), aligns[integer(0, 2)], integer(0, 3)});
    const double least =
        integer(0, 1) == 0 ? -std::numeric_limits<double>::infinity() : x - real(0, 2000);
    const double most =
        integer(0, 1) == 0 ? std::numeric_limits<double>::infinity() : x + real(0, 2000);
    const Shifts shifts{real(20, 150), integer(1, 60), least, most};
    const int lines = integer(1, 2);
    // A text, and a name that may be cut (its end told apart by a digit).
    const bool name = seed % 3 == 0;
    const std::string text = name ? word(7) + std::to_string(seed % 10) : word(8);
    const std::optional<PlacedText> fast =
        name ? FindNameClear(c, room, text, spots, step, lines, 25, shifts)
             : FindFartherPlace(c, room, text, spots, step, lines, 25, shifts);
    const std::optional<PlacedText> slow =
        name ? NameInTurn(c, room, text, spots, step, lines, 25, shifts)
             : EveryShiftInTurn(c, room, text, spots, step, lines, 25, shifts);
    // Declared as the chain of marks declares its waiting names: whole at
    // its places or shifted, a name then cut, else left out.
    DeclaredText declared{text, spots};
    declared.maxLines = lines;
    declared.shifts = shifts;
    declared.mayCut = name;
    declared.mayLeaveOut = true;
    const DeclaredOutcome outcome = FindDeclared(c, room, declared, step, 25);
    ASSERT_EQ(fast.has_value(), slow.has_value());
    ASSERT_EQ(outcome.at.has_value(), slow.has_value());
    EXPECT_EQ(outcome.placement, slow ? Placement::Own : Placement::LeftOut);
    if (!fast) continue;
    ++found;
    for (const PlacedText* placed : {&*fast, &*outcome.at}) {
      EXPECT_EQ(placed->lines, slow->lines);
      EXPECT_EQ(placed->spot.x, slow->spot.x);
      EXPECT_EQ(placed->spot.y, slow->spot.y);
      EXPECT_EQ(placed->spot.align, slow->spot.align);
    }
  }
  // Both outcomes are reached often.
  EXPECT_GT(found, 40);
  EXPECT_LT(found, 360);
}

// Marks either side: the shifts keep to the midpoints to the nearest of
// them; marks at the text's own x or none leave it unbounded.
TEST(NearestTo, KeepsTheShiftsBetweenTheMidpointsToTheNeighbours) {
  const double marks[] = {1000, 3000, 4000, 9000};
  const Shifts within = NearestTo({100, 10}, marks, 4000);
  EXPECT_DOUBLE_EQ(within.least, 3500);
  EXPECT_DOUBLE_EQ(within.most, 6500);
  const Shifts open = NearestTo({100, 10}, std::span(marks, 1), 1000);
  EXPECT_TRUE(std::isinf(open.least) && std::isinf(open.most));
  EXPECT_EQ(ShiftsAcross(4000, 100).count, 20);
  EXPECT_EQ(ShiftsAcross(4000, 0).count, 0);
}

// The figures hand their marks over in the order they draw them, a mark
// that is no number among them: put in order once, they bound the shifts
// as the nearest either side do, a mark twice at one place as once.
TEST(NearestTo, TakesMarksPutInOrderOnce) {
  const std::vector<double> marks = MarksInOrder({9000, std::nan(""), 3000, 4000, 1000, 3000});
  EXPECT_EQ(marks, (std::vector<double>{1000, 3000, 3000, 4000, 9000}));
  const Shifts between = NearestTo({100, 10}, marks, 3500);
  EXPECT_DOUBLE_EQ(between.least, 3250);
  EXPECT_DOUBLE_EQ(between.most, 3750);
  const Shifts last = NearestTo({100, 10}, marks, 9500);
  EXPECT_DOUBLE_EQ(last.least, 9250);
  EXPECT_TRUE(std::isinf(last.most));
}

}  // namespace
}  // namespace girvane
