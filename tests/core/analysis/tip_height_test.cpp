/*
 * Tests CalcTipHeight on hand-built launch steps. StepsWithFeeds lays a 10 m girder on supports
 * and runs CalcStepForce. It then overwrites the front and rear node heights, so every expected
 * tip height is an exact number. Each test calls CalcTipHeight and reads three outputs:
 * TipHeightData (front in column 0, rear in column 1 for direction 0), TipReachData (the last step
 * before the tip reaches each fixed support) and the figure's axis scales. A refused call must
 * show one error box and leave the data set as it was.
 */
#include "analysis/tip_height.h"

#include <gtest/gtest.h>

#include "core/analysis/step_forces_fixture.h"
#include "scripted_ui.h"

using namespace girvane;
using girvane::testing::AddSupport;
using girvane::testing::LaunchSequence;
using girvane::testing::LayGirder;
using girvane::testing::ScriptedUi;
using girvane::testing::StepFixture;

namespace {

// Steps of a 10 m girder on two supports with the given feeds; after the
// force calculation the node heights are set by hand: front node 1/128 m per
// step lower (exact in binary), rear node 1 mm per step higher.
DataSet StepsWithFeeds(const std::vector<Double>& feeds, Long supports) {
  // The number of feeds sets the step count, one step per feed.
  DataSet ds =
      StepFixture({.supports = supports, .carriages = 2, .steps = static_cast<Long>(feeds.size())});
  for (std::size_t s = 0; s < feeds.size(); ++s) {
    ds.StepData[s].Feed = feeds[s];
    LayGirder(ds, s, {0, 5, 10}, 0);
    AddSupport(ds, s, 0, 0);
    AddSupport(ds, s, 1, 5);
  }
  ScriptedUi ui;
  // The force calculation runs first and the loop below then writes the heights, so those values
  // decide what CalcTipHeight reads.
  EXPECT_TRUE(CalcStepForce(ds, ui).Ok);
  for (std::size_t s = 0; s < feeds.size(); ++s) {
    // Node 0 is the rear end and node 2 the front end at 10 m. In step index 1 the rear stands at
    // 0.002 m and the front at -0.015625 m.
    ds.StepNodeHeights(s, 0).Value1 = 0.001 * static_cast<double>(s + 1);
    ds.StepNodeHeights(s, 2).Value1 = -0.0078125 * static_cast<double>(s + 1);
  }
  return ds;
}

TEST(CalcTipHeight, FrontAndRearEndsFollowTheLaunchDirection) {
  DataSet ds = StepsWithFeeds({10, 20}, 1);
  ScriptedUi ui;
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  // Step index 1 (feed 20): front node 2 gives -0.0078125 × 2 = -0.015625 in column 0, and rear
  // node 0 gives 0.001 × 2 = 0.002 in column 1. Column 2 stays 0.
  EXPECT_DOUBLE_EQ(ds.TipHeightData(1, 0), -0.015625);
  EXPECT_DOUBLE_EQ(ds.TipHeightData(1, 1), 0.002);
  EXPECT_EQ(ds.TipHeightData(1, 2), 0);

  // Direction 1 swaps the ends: the rear node now fills column 0 and the front node column 1.
  ds.LaunchDirection = 1;
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  EXPECT_DOUBLE_EQ(ds.TipHeightData(1, 0), 0.002);
  EXPECT_DOUBLE_EQ(ds.TipHeightData(1, 1), -0.015625);

  // Direction 2 leaves the height columns at 0 and records step 0 for the support.
  ds.LaunchDirection = 2;
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  EXPECT_EQ(ds.TipHeightData(1, 0), 0);
  EXPECT_EQ(ds.TipReachData[0].Step, 0);
}

TEST(CalcTipHeight, RecordsTheLastStepBeforeTheTipReachesEachPier) {
  DataSet ds = LaunchSequence();
  ds.FixedSupports[1].Height = 0.25;
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  for (std::size_t s = 0; s < 5; ++s) {
    // The last node's index equals the step's element count, so column 0 must match that node and
    // column 1 must match node 0.
    const auto n = static_cast<std::size_t>(ds.StepElemCounts[s]);
    EXPECT_EQ(ds.TipHeightData(s, 0), ds.StepNodeHeights(s, n).Value1);
    EXPECT_EQ(ds.TipHeightData(s, 1), ds.StepNodeHeights(s, 0).Value1);
  }
  // Pier 1 stands at ground 0: the tip (at the feed) is past it from the start.
  EXPECT_EQ(ds.TipReachData[0], TipReachRecord{});
  // Pier 2 at ground 30 is reached in step 3 (feed 30): step 2 is recorded.
  const TipReachRecord& r = ds.TipReachData[1];
  // Step is one-based: step 2 is row index 1, whose feed is 20 and whose tip height is
  // TipHeightData(1, 0).
  EXPECT_EQ(r.Step, 2);
  EXPECT_EQ(r.Feed, 20);
  EXPECT_EQ(r.TipHeight, ds.TipHeightData(1, 0));
  EXPECT_EQ(r.SupportHeight, 0.25);
  EXPECT_DOUBLE_EQ(r.Diff, r.TipHeight - 0.25);
}

TEST(CalcTipHeight, ReachTestsAtTheirEdges) {
  struct Case {
    const char* name;
    std::vector<Double> feeds;
    Byte direction;
    Double position;
    Long step;
  };
  // With feeds 10, 20, 30, a support at 20 + 1e-6 counts as reached by feed 20, so step 1 is
  // recorded. At 20 + 1.5e-6, only feed 30 reaches it, so step 2 is recorded.
  const std::vector<Case> cases = {
      {"never reached: the last step", {10, 20, 30}, 0, 100, 3},
      {"1e-6 short counts as reached", {10, 20, 30}, 0, 20 + 1e-6, 1},
      {"just over 1e-6 short is short", {10, 20, 30}, 0, 20 + 1.5e-6, 2},
      {"a later step that falls short again is not looked at", {10, 25, 15}, 0, 20, 1},
      {"right to left: the tip runs to minus the feed", {10, 20, 30}, 1, -25, 2},
  };
  for (const auto& c : cases) {
    DataSet ds = StepsWithFeeds(c.feeds, 1);
    ds.LaunchDirection = c.direction;
    ds.FixedSupports[0].Position = c.position;
    ScriptedUi ui;
    ASSERT_TRUE(CalcTipHeight(ds, ui)) << c.name;
    EXPECT_EQ(ds.TipReachData[0].Step, c.step) << c.name;
    if (c.step > 0) {
      // Step is one-based, so the recorded row is step - 1.
      const auto s = static_cast<std::size_t>(c.step - 1);
      EXPECT_EQ(ds.TipReachData[0].Feed, c.feeds[s]) << c.name;
      EXPECT_EQ(ds.TipReachData[0].TipHeight, ds.TipHeightData(s, 0)) << c.name;
    }
  }
}

TEST(CalcTipHeight, SetsTheScalesOfTheTipHeightFigure) {
  DataSet ds = StepsWithFeeds({30, 60, 90}, 0);
  // Cleared first, so the expected scale can only come from CalcTipHeight.
  ds.FigDispScaleY = {};
  ScriptedUi ui;
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  EXPECT_EQ(ds.TipReachData.size(), 1u);  // no fixed support
  EXPECT_EQ(ds.FigDispScaleX, (AxisScaleRecord{1, 30, 90, 10, 30, 90, 10}));
  // Tip heights -7.8125 to -23.4375 mm: a range of 15.625 gives a step of 2.
  EXPECT_EQ(ds.FigDispScaleY, (AxisScaleRecord{1, -24, -6, 2, -24, -6, 2}));
}

TEST(CalcTipHeight, RefusesForcesOfOtherCounts) {
  DataSet ds = StepsWithFeeds({10, 20}, 1);
  // CarriageCount no longer matches the count the forces were calculated with, which the call must
  // refuse.
  ds.CarriageCount = 3;
  const DataSet before = ds;
  ScriptedUi ui;
  EXPECT_FALSE(CalcTipHeight(ds, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
  EXPECT_TRUE(ds == before);
}

}  // namespace
