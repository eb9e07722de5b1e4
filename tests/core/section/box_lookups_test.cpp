/*
 * Tests the box-girder lookups on hand-built data sets. It covers the web height taken from the
 * girder height of the named side, and the rib counts of the upper and lower runs at a distance
 * along the girder. It also covers the unbraced lengths, which are always zero for a box. Each
 * test builds its own DataSet, so no state is shared between tests.
 */
#include "section/box_lookups.h"

#include <gtest/gtest.h>

#include <string>

namespace girvane {
namespace {

// Each side reads its own girder height, and each set escape flag subtracts that flange's
// thickness: 2.2 - 0.02 - 0.03 = 2.15 with both flags set.
TEST(BoxLookupsTest, WebHeightFromTheGirderHeightOfItsSide) {
  DataSet ds;
  ds.GirderHeightBGL = 2.2;
  ds.GirderHeightBGR = 2.4;
  const struct {
    Byte upper, lower;
    Double left, right;
  } cases[] = {{1, 1, 2.15, 2.35}, {1, 0, 2.18, 2.38}, {0, 0, 2.2, 2.4}};
  for (const auto& c : cases) {
    ds.ThickEscapeUpper = c.upper;
    ds.ThickEscapeLower = c.lower;
    Double height = -1;
    EXPECT_TRUE(GetWebHeightBG(ds, "L", 0.02, 0.03, height));
    EXPECT_NEAR(height, c.left, 1e-12);
    EXPECT_TRUE(GetWebHeightBG(ds, "R", 0.02, 0.03, height));
    EXPECT_NEAR(height, c.right, 1e-12);
  }
  // A zero girder height fails and also zeroes the height passed in.
  ds.GirderHeightBGL = 0;
  Double height = 5;
  EXPECT_FALSE(GetWebHeightBG(ds, "L", 0.02, 0.03, height));
  EXPECT_EQ(height, 0);
  // Another side keeps the height passed in.
  height = 1.0;
  ds.ThickEscapeUpper = ds.ThickEscapeLower = 0;
  EXPECT_TRUE(GetWebHeightBG(ds, "X", 0.02, 0.03, height));
  EXPECT_EQ(height, 1.0);
}

// Main girder from 20; upper runs of 10 m (3 ribs) and 15 m (5 ribs) in
// state 0, one lower run of 25 m (2 ribs).
DataSet RibRuns() {
  DataSet ds;
  ds.LengthBeforeMain = 20;
  ds.LRibMaxUpper = 2;
  ds.LRibMaxLower = 1;
  ds.LRibCountUpper = {2, 0, 0};
  ds.LRibCountLower = {1, 0, 0};
  ds.LRibsUpper.resize(3, 3);
  ds.LRibsUpper(0, 0).RunLength = 10;
  ds.LRibsUpper(0, 0).RibCount = 3;
  ds.LRibsUpper(0, 1).RunLength = 15;
  ds.LRibsUpper(0, 1).RibCount = 5;
  ds.LRibsLower.resize(3, 2);
  ds.LRibsLower(0, 0).RunLength = 25;
  ds.LRibsLower(0, 0).RibCount = 2;
  return ds;
}

// Returns only the upper rib count; the lower count is discarded.
Long Upper(const DataSet& ds, Double x, const std::string& side, Byte state = 0) {
  Long upper = -1, lower = -1;
  GetRibIntervalBG(ds, state, x, side, upper, lower);
  return upper;
}

TEST(BoxLookupsTest, RibCountsAlongTheRuns) {
  const DataSet ds = RibRuns();
  for (const char* side : {"L", "R", "C"}) EXPECT_EQ(Upper(ds, 25, side), 3) << side;
  // At 30 m, where the first upper run ends, "L" already reads the next run's 5 ribs, while "R"
  // and "C" still read the ending run's 3.
  EXPECT_EQ(Upper(ds, 30, "L"), 5);
  EXPECT_EQ(Upper(ds, 30, "R"), 3);
  EXPECT_EQ(Upper(ds, 30, "C"), 3);
  // 45 m ends the last run: "L" finds no run there, "R" still finds 5 ribs.
  EXPECT_EQ(Upper(ds, 45, "L"), 0);
  EXPECT_EQ(Upper(ds, 45, "R"), 5);
  EXPECT_EQ(Upper(ds, 19, "C"), 0);
  EXPECT_EQ(Upper(ds, 20, "L"), 3);
  EXPECT_EQ(Upper(ds, 20, "R"), 0);
  EXPECT_EQ(Upper(ds, 46, "R"), 0);
  EXPECT_EQ(Upper(ds, 25, "X"), 0);
  // No runs in state 1.
  EXPECT_EQ(Upper(ds, 25, "C", 1), 0);

  Long upper = 0, lower = 0;
  // The single lower run covers 20 to 45 m, so 44 m reads its 2 ribs.
  GetRibIntervalBG(ds, 0, 44, "C", upper, lower);
  EXPECT_EQ(upper, 5);
  EXPECT_EQ(lower, 2);
  GetRibIntervalBG(ds, 0, 45.5, "C", upper, lower);
  EXPECT_EQ(lower, 0);
}

TEST(BoxLookupsTest, NoRunArrayMeansNoRibs) {
  DataSet ds = RibRuns();
  ds.LRibMaxUpper = 0;
  EXPECT_EQ(Upper(ds, 25, "C"), 0);
  // A run count beyond the array is read only as far as the array goes.
  DataSet beyond = RibRuns();
  // With LRibMaxUpper at 2, only two runs are read, so 60 m lies beyond every run.
  beyond.LRibCountUpper[0] = 50;
  EXPECT_EQ(Upper(beyond, 35, "C"), 5);
  EXPECT_EQ(Upper(beyond, 60, "C"), 0);
}

TEST(BoxLookupsTest, BoxHasNoUnbracedLength) {
  DataSet ds;
  ds.StepCount = 3;
  Double upper = 7, lower = 7;
  // Steps 1 to StepCount succeed with both lengths zero; step 0 fails but still zeroes them.
  EXPECT_TRUE(GetUnbracedLengthBG(ds, 3, upper, lower));
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(lower, 0);
  upper = lower = 7;
  EXPECT_FALSE(GetUnbracedLengthBG(ds, 0, upper, lower));
  EXPECT_EQ(upper, 0);
  EXPECT_FALSE(GetUnbracedLengthBG(ds, 4, upper, lower));
}

}  // namespace
}  // namespace girvane
