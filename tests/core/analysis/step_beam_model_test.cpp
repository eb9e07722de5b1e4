// The beam model of each step: elements, supports, loads, heights, tip gaps
// and the step figure's range.
#include "analysis/step_beam_model.h"

#include <gtest/gtest.h>

#include "analysis/stage_height.h"
#include "analysis/step_model.h"
#include "analysis/tip_gaps.h"
#include "sample_bridges.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::Row;
using testing::ScriptedUi;

// Members 10, 10 in one 20 m block; the girder's start at ground 0 in STEP-1.
DataSet TwentyMetreGirder(const std::vector<Double>& piers) {
  // As the tests below read them, the member tuples hold inertia, load and start camber among
  // their values, and the trailing 0.02 is the camber at the girder's end.
  DataSet ds = testing::MakeGirder({{2, 10, 0.4, 5.0, 0.01, 1}, {2, 10, 0.6, 7.0, 0.03, 1}},
                                   {{2, 1, 20}}, 0.02);
  ds.WeightPerMember = 1;
  testing::DeriveInput(ds);
  testing::SetFixedSupports(ds, piers);
  ds.StepStart = 20;
  testing::SetStepTable(ds, {Row(0)});
  return ds;
}

// Builds every step model and fails the test on any refusal or box.
void Build(DataSet& ds) {
  ScriptedUi ui;
  ASSERT_TRUE(MakeStepModel(ds, ui));
  ASSERT_TRUE(ui.boxes().empty());
}

TEST(StepBeamModel, FixedSupportInsideAnElementSplitsIt) {
  DataSet ds = TwentyMetreGirder({15});
  testing::AddCarriage(ds, 1);
  ds.StepInData[0].MoveList = "A1";
  Build(ds);
  // The pier at 15 falls inside the 10-20 element, so the two elements become three.
  ASSERT_EQ(ds.StepElemCounts[0], 3);
  const Double starts[] = {0, 10, 15};
  const Double ends[] = {10, 15, 20};
  for (Long k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(ds.StepElems(0, k).XStart, starts[k]);
    EXPECT_DOUBLE_EQ(ds.StepElems(0, k).XEnd, ends[k]);
    EXPECT_DOUBLE_EQ(ds.StepElems(0, k).Length, ends[k] - starts[k]);
  }
  // Both halves keep the member's stiffness and load; the camber at 15 lies
  // halfway between 0.03 and 0.02.
  EXPECT_EQ(ds.StepElems(0, 1).Inertia, 0.6);
  EXPECT_EQ(ds.StepElems(0, 2).Inertia, 0.6);
  EXPECT_EQ(ds.StepElems(0, 2).Load, 7.0);
  EXPECT_EQ(ds.StepElems(0, 2).Elasticity, 2.0e8);
  EXPECT_DOUBLE_EQ(ds.StepElemShapes(0, 1).EndCamber, 0.025);
  EXPECT_DOUBLE_EQ(ds.StepElemShapes(0, 2).StartCamber, 0.025);
  EXPECT_EQ(ds.StepElemShapes(0, 1).EndCrossbeam, 0.0);
  EXPECT_EQ(ds.StepElemShapes(0, 2).StartCrossbeam, 0.0);
  EXPECT_EQ(ds.StepElemShapes(0, 0).EndCrossbeam, 1.0);

  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  const StepSupportRecord& fixed = ds.StepSupports(0, 0);
  EXPECT_DOUBLE_EQ(fixed.X, 15);
  EXPECT_EQ(fixed.SupportNo, 0);
  EXPECT_EQ(fixed.Node, 2);
  EXPECT_DOUBLE_EQ(fixed.PresetDisp, -0.025);  // heights not considered: 0 - camber
  EXPECT_EQ(fixed.RestraintCode, 10);
  EXPECT_EQ(fixed.LiftOff, 1);
  const StepSupportRecord& carriage = ds.StepSupports(0, 1);
  EXPECT_DOUBLE_EQ(carriage.X, 0);
  EXPECT_EQ(carriage.SupportNo, 1);
  EXPECT_EQ(carriage.Node, 0);
  // The carriage at girder node 1 becomes model node 0 at x = 0, and its preset is minus the start
  // camber, 0.01.
  EXPECT_DOUBLE_EQ(carriage.PresetDisp, -0.01);
}

TEST(StepBeamModel, SupportWithinAToleranceOfANodeMakesNoNode) {
  DataSet ds = TwentyMetreGirder({10 + 5e-7, 20 - 1e-3});
  Build(ds);
  ASSERT_EQ(ds.StepElemCounts[0], 3);  // only the support 1 mm inside splits
  // 5e-7 m from node 1, the pier takes that node instead of making a 5e-7 m element.
  EXPECT_EQ(ds.StepSupports(0, 0).Node, 1);
  EXPECT_EQ(ds.StepSupports(0, 1).Node, 2);
  EXPECT_NEAR(ds.StepElems(0, 1).XEnd, 19.999, 1e-12);
  EXPECT_NEAR(ds.StepElems(0, 2).Length, 0.001, 1e-12);
}

TEST(StepBeamModel, LastNodeIsTheElementCount) {
  DataSet ds = TwentyMetreGirder({0, 20});
  Build(ds);
  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  EXPECT_EQ(ds.StepSupports(0, 0).Node, 0);
  // With two elements the nodes run from 0 to 2, so the far end's node equals the element count.
  EXPECT_EQ(ds.StepSupports(0, 1).Node, ds.StepElemCounts[0]);
}

TEST(StepBeamModel, SupportsOffOrBesideTheGirderCarryNothing) {
  // Piers at -5 and 25 lie beyond the 0-20 girder and the one at 10 is switched off by D2, so no
  // step support is made.
  DataSet ds = TwentyMetreGirder({-5, 10, 25});
  ds.ConsiderHeight = 1;
  for (Long p = 0; p < 3; ++p) ds.FixedSupports[p].Height = 0.1 * (p + 1);
  ds.StepInData[0].FixList = "D2";
  Build(ds);
  EXPECT_EQ(ds.StepSupportCounts[0], 0);
  // An active support keeps its height although it carries nothing; one that
  // is off keeps 0.
  EXPECT_DOUBLE_EQ(ds.StepFixHeights(0, 0), 0.1);
  EXPECT_DOUBLE_EQ(ds.StepFixHeights(0, 1), 0);
  EXPECT_DOUBLE_EQ(ds.StepFixHeights(0, 2), 0.3);
}

TEST(StepBeamModel, CarriageAndFixedSupportAtOneNodeAreBothListed) {
  DataSet ds = TwentyMetreGirder({10});
  testing::AddCarriage(ds, 2);
  ds.StepInData[0].MoveList = "A1";
  Build(ds);
  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  // At a shared node the fixed support is listed before the carriage.
  EXPECT_EQ(ds.StepSupports(0, 0).SupportNo, 0);
  EXPECT_EQ(ds.StepSupports(0, 1).SupportNo, 1);
  EXPECT_EQ(ds.StepSupports(0, 0).Node, 1);
  EXPECT_EQ(ds.StepSupports(0, 1).Node, 1);
}

TEST(StepBeamModel, ItemsOnABlockThatIsOffCarryNothing) {
  // Blocks 0-10 (group 2, off) and 10-20 (group 1); node 1 at x = 0 lies on
  // the block that is off, node 2 at x = 10 on the boundary.
  DataSet ds = testing::MakeGirder(testing::MainGirderMembers({10, 10}), {{2, 2, 10}, {2, 1, 10}});
  ds.StepStart = 20;
  testing::AddCarriage(ds, 1);
  testing::AddCarriage(ds, 2);
  testing::AddCounterWeight(ds, 1, 80);
  testing::AddCounterWeight(ds, 2, 90);
  // Group 2 is off, while carriages 1 and 2 and weights 1 and 2 are all listed as on.
  testing::SetStepTable(ds, {Row(0, "D2", "", "A1,2", "A1,2")});
  Build(ds);
  // Only the 10-20 element remains and node numbering restarts there, so the boundary at x = 10
  // becomes node 0 and the items at x = 0 drop out.
  ASSERT_EQ(ds.StepElemCounts[0], 1);
  ASSERT_EQ(ds.StepSupportCounts[0], 1);
  EXPECT_EQ(ds.StepSupports(0, 0).SupportNo, 1);
  EXPECT_EQ(ds.StepSupports(0, 0).Node, 0);
  ASSERT_EQ(ds.StepPointLoadCounts[0], 1);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Node, 0);
  // The 80 kN weight at x = 0 stands on the block that is off and is dropped; the 90 kN weight at
  // the boundary stays.
  EXPECT_EQ(ds.StepPointLoads(0, 0).Load, 90);
}

TEST(StepBeamModel, CarriagesFindTheirNodesAfterSplits) {
  // A support splits member 1 at x = 15; the carriage and the weight at the
  // girder's end stand on the node after the new one.
  DataSet ds = TwentyMetreGirder({15});
  testing::AddCarriage(ds, 3);
  testing::AddCounterWeight(ds, 3, 60);
  ds.StepInData[0].MoveList = "A1";
  ds.StepInData[0].WeightList = "A1";
  Build(ds);
  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  // Girder node 3 at x = 20 stays model node 3 because the split at 15 adds a node before it.
  EXPECT_EQ(ds.StepSupports(0, 1).Node, 3);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Node, 3);
}

TEST(StepBeamModel, HeightsOfSupportsAndCarriages) {
  DataSet ds = TwentyMetreGirder({-8});
  ds.ConsiderHeight = 1;
  ds.FixedSupports[0].Height = 0.5;
  testing::AddCarriage(ds, 1, 0.25);
  // Behind the origin the stage falls 0.02 per metre for 10 m, then rises 0.01 per metre for 20 m.
  testing::SetStage(ds, {10, 20}, {0.02, -0.01});
  ds.StepStart = 5;  // girder start at ground -15
  ds.StepInData[0].MoveList = "A1";
  Build(ds);
  // Stage at -15: 5 m into segment 2, which starts at -0.2 and rises 0.01 per m.
  EXPECT_NEAR(GetStageHeight(ds, -15), -0.15, 1e-12);
  // The carriage height is the stage under it plus its own 0.25, giving 0.10.
  EXPECT_NEAR(ds.StepMoveHeights(0, 0), -0.15 + 0.25, 1e-12);
  // The pier height is taken as given, with no stage added.
  EXPECT_DOUBLE_EQ(ds.StepFixHeights(0, 0), 0.5);
  // The pier stands at girder x = 27 - 20 = 7: camber 0.01 + 0.02 * 0.7.
  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  EXPECT_NEAR(ds.StepSupports(0, 0).PresetDisp, 0.5 - 0.024, 1e-12);
  // Carriage preset 0.10 - 0.01 = 0.09; pier preset 0.5 - 0.024 = 0.476.
  EXPECT_NEAR(ds.StepSupports(0, 1).PresetDisp, -0.15 + 0.25 - 0.01, 1e-12);
}

TEST(StepBeamModel, CounterweightLoadsAtTheirNodes) {
  DataSet ds = TwentyMetreGirder({0});
  testing::AddCounterWeight(ds, 3, 120);
  testing::AddCounterWeight(ds, 2, 45);
  // The list order does not set the load order: weight 1 (120 kN at girder node 3) comes first at
  // model node 2, and weight 2 (45 kN at girder node 2) at model node 1.
  ds.StepInData[0].WeightList = "A2,1";
  Build(ds);
  ASSERT_EQ(ds.StepPointLoadCounts[0], 2);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Node, 2);
  EXPECT_EQ(ds.StepPointLoads(0, 0).Load, 120);
  EXPECT_EQ(ds.StepPointLoads(0, 1).Node, 1);
  EXPECT_EQ(ds.StepPointLoads(0, 1).Load, 45);
}

TEST(StepBeamModel, SupportsOutOfOrderKeepTheirNodes) {
  DataSet ds = TwentyMetreGirder({15, 5});
  Build(ds);
  ASSERT_EQ(ds.StepElemCounts[0], 4);  // 0-5, 5-10, 10-15, 15-20
  ASSERT_EQ(ds.StepSupportCounts[0], 2);
  // Support records keep their input order, with pier 1 at 15 on node 3 and pier 2 at 5 on node 1.
  EXPECT_EQ(ds.StepSupports(0, 0).Node, 3);
  EXPECT_EQ(ds.StepSupports(0, 1).Node, 1);
}

TEST(StepBeamModel, FigureRangeWidensToWholeTens) {
  StepFigureRange range{-123.4, 456.7};
  // Each end is divided by 10, rounded to a whole number, widened by one more ten outward and
  // scaled back: -12.34 becomes -12 then -13, and 45.67 becomes 46 then 47.
  range.RoundToTens();
  EXPECT_EQ(range.XMin, -130);
  EXPECT_EQ(range.XMax, 470);
  range = {-25, 25};  // halves go to the even neighbour: -2.5 -> -2, 2.5 -> 2
  range.RoundToTens();
  EXPECT_EQ(range.XMin, -30);
  EXPECT_EQ(range.XMax, 30);
}

TEST(StepBeamModel, FigureRangeCoversEveryStep) {
  DataSet ds = testing::ThreeMemberBridge();  // tip at 20, 30, 40; girder 30 m
  Build(ds);
  EXPECT_EQ(ds.FigStepXMin, -20);  // -10 / 10 = -1, then one ten more
  // The far tip at 40 gives 4, widened to 5, so 50.
  EXPECT_EQ(ds.FigStepXMax, 50);
}

TEST(TipGaps, FollowTheSupportsAroundTheFrontEnd) {
  struct Case {
    std::vector<Double> piers;
    Double tip, low, high;
  };
  const Case cases[] = {
      {{10}, 10, 0, 0},         {{10}, 4, 0, 6},           {{10}, 13, 3, 0},
      {{0, 30, 60}, 30, 30, 0}, {{0, 30, 60}, 0, 0, 30},   {{0, 30, 60}, 75, 15, 0},
      {{0, 30, 60}, -5, 0, 5},  {{0, 30, 60}, 40, 10, 20}, {{0, 30, 60}, 60, 30, 0}};
  for (const Case& c : cases) {
    DataSet ds;
    testing::SetFixedSupports(ds, c.piers);
    ds.FixSupportNames.clear();
    for (Double p : c.piers) ds.FixSupportNames.push_back({"", p});
    // Two records, so step index 1 can be written while index 0 stays unused.
    ds.StepTipGaps.assign(2, TipGapRecord{});
    SetStepTipGaps(ds, c.tip, 1);
    EXPECT_DOUBLE_EQ(ds.StepTipGaps[1].TipX, c.tip);
    EXPECT_DOUBLE_EQ(ds.StepTipGaps[1].GapLow, c.low) << c.tip;
    EXPECT_DOUBLE_EQ(ds.StepTipGaps[1].GapHigh, c.high) << c.tip;
  }
}

TEST(TipGaps, WithoutSupportsTheRecordStays) {
  DataSet ds;
  ds.StepTipGaps.assign(1, TipGapRecord{1, 2, 3});
  SetStepTipGaps(ds, 50, 0);
  // An empty DataSet has no supports, so the record keeps the values it had.
  EXPECT_EQ(ds.StepTipGaps[0], (TipGapRecord{1, 2, 3}));
}

TEST(TipGaps, SetForEveryStepFromTheFrontEnd) {
  DataSet ds = testing::ThreeMemberBridge();  // piers 0 and 20; tip at 20, 30, 40
  Build(ds);
  EXPECT_DOUBLE_EQ(ds.StepTipGaps[0].TipX, 20);
  // Tip 20 over pier 20 gives 20 back to pier 0, and tip 40 lies 20 past pier 20.
  EXPECT_DOUBLE_EQ(ds.StepTipGaps[0].GapLow, 20);
  EXPECT_DOUBLE_EQ(ds.StepTipGaps[2].GapLow, 20);
  ds.LaunchDirection = 1;  // the front end is the girder's start
  Build(ds);
  EXPECT_DOUBLE_EQ(ds.StepTipGaps[0].TipX, -10);
  // Launching the other way, the front is the girder start at -10, which is 10 short of pier 0.
  EXPECT_DOUBLE_EQ(ds.StepTipGaps[0].GapHigh, 10);
}

TEST(StageHeight, ProfileLookup) {
  DataSet ds;
  EXPECT_EQ(GetStageHeight(ds, -3), 0);  // no segments
  testing::SetStage(ds, {10, 5}, {0.02, -0.01});
  // 3 m back along the first segment at 0.02 per metre gives -0.06.
  EXPECT_NEAR(GetStageHeight(ds, -3), -0.06, 1e-15);  // 3 m behind the start
  // The first segment ends at -10 with -0.2, and 2 m into the second, rising 0.01 per metre, gives
  // -0.18.
  EXPECT_NEAR(GetStageHeight(ds, -12), -0.18, 1e-15);
  EXPECT_NEAR(GetStageHeight(ds, -20), -0.1, 1e-15);  // beyond: last line extended
  EXPECT_NEAR(GetStageHeight(ds, 4), 0.08, 1e-15);    // ahead: first line extended
  ds.LaunchDirection = 1;
  // LaunchDirection 1 mirrors the profile so x = 3 reads like -3, while LaunchDirection 2 gives 0
  // here.
  EXPECT_NEAR(GetStageHeight(ds, 3), -0.06, 1e-15);
  ds.LaunchDirection = 2;
  EXPECT_NEAR(GetStageHeight(ds, 3), 0, 1e-15);
}

TEST(StageHeight, SegmentWithoutLengthGivesItsStartHeight) {
  DataSet ds;
  ds.StageCount = 1;
  ds.StageData = {{0, 0, -2, -2, 0.7, 0.9}, {}};
  EXPECT_EQ(GetStageHeight(ds, -2), 0.7);
  // Beyond the zero-length segment the height also stays at 0.7.
  EXPECT_EQ(GetStageHeight(ds, -5), 0.7);
}

TEST(StageHeight, GapBetweenSegmentsIsZero) {
  DataSet ds;
  ds.StageCount = 2;
  ds.StageData = {{2, 0, 0, -2, 0.5, 0.5}, {2, 0, -4, -6, 0.5, 0.5}, {}};
  // -3 lies between the segment ending at -2 and the one starting at -4.
  EXPECT_EQ(GetStageHeight(ds, -3), 0);
  EXPECT_EQ(GetStageHeight(ds, -5), 0.5);
}

}  // namespace
}  // namespace girvane
