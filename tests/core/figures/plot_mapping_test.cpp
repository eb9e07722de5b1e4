#include <gtest/gtest.h>

#include <optional>

#include "figures/chart_frame.h"

namespace girvane {
namespace {

// A plot from x 1000 to 5000 and y 2000 to 6000 for the range 0..20 across
// and -100..300 upwards or downwards: 200 units per metre across, 10 per kN.
TEST(MapPlot, ValuesOntoThePlotUpwardsAndDownwards) {
  const ChartRect plot{1000, 2000, 5000, 6000};
  const std::optional<PlotMapping> map = MapPlot(plot, 20, 0, 300, -100);
  ASSERT_TRUE(map.has_value());
  struct Case {
    double value;
    double x, up, down;
  } cases[] = {
      {0, 1000, 3000, 5000},    {20, 5000, 3200, 4800},  {-100, -19000, 2000, 6000},
      {300, 61000, 6000, 2000}, {50, 11000, 3500, 4500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(map->x(c.value), c.x);
    EXPECT_DOUBLE_EQ(map->up(c.value), c.up);
    EXPECT_DOUBLE_EQ(map->down(c.value), c.down);
  }
}

TEST(MapPlot, NoneForARangeOfAMillionthOrLess) {
  const ChartRect plot{0, 0, 100, 100};
  struct Case {
    double xMax, xMin, yMax, yMin;
    bool mapped;
  } cases[] = {
      {10, 0, 10, 0, true},    {0, 10, 10, 0, true},  // a reversed range still maps, mirrored
      {1e-6, 0, 10, 0, false}, {10, 0, 4.0000005, 4, false},
      {2e-6, 0, 10, 0, true},  {10, 0, -3, -3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapPlot(plot, c.xMax, c.xMin, c.yMax, c.yMin).has_value(), c.mapped)
        << c.xMax << " " << c.xMin << " " << c.yMax << " " << c.yMin;
}

}  // namespace
}  // namespace girvane
