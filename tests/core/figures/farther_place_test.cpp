#include "figures/farther_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/text_metrics.h"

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

}  // namespace
}  // namespace girvane
