/*
 * Checks the two steps that turn the input girder into analysis pieces. MergeDivision carries
 * per-length values from one division of a length onto another division of the same total,
 * averaging each target piece by the lengths it overlaps, and refuses totals that differ.
 * DivideGirder cuts the members at every block end. Each segment gets its block number and group,
 * the member's stiffness and crossbeam flags, the chosen weights summed into one load, and cambers
 * interpolated along the member with any nose lift added. When the blocks do not add up to the
 * members, DivideGirder returns a named fault instead of segments.
 */
#include "analysis/girder_division.h"

#include <gtest/gtest.h>

#include "sample_bridges.h"

namespace girvane {
namespace {

using testing::BlockSpec;
using testing::MakeGirder;
using testing::MemberSpec;

// The three source pieces span 0–10, 10–20 and 20–30. The fine target cuts at 5, 10, 20 and 24, so
// each of its pieces lies inside one source piece. The coarse target's first piece, 0–15, averages
// to (10·1 + 5·2)/15 = 4/3. Its second, 15–30, averages to (5·2 + 10·3)/15 = 8/3.
TEST(MergeDivision, AveragesOverEachPieceOfTheTarget) {
  const std::vector<Double> values = {1, 2, 3};
  const std::vector<Double> lengths = {10, 10, 10};
  std::vector<Double> fine(5);
  ASSERT_TRUE(MergeDivision(values, fine, lengths, std::vector<Double>{5, 5, 10, 4, 6}));
  const std::vector<Double> expectedFine = {1, 1, 2, 3, 3};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(fine[k], expectedFine[k]) << k;

  std::vector<Double> coarse(2);
  ASSERT_TRUE(MergeDivision(values, coarse, lengths, std::vector<Double>{15, 15}));
  EXPECT_DOUBLE_EQ(coarse[0], 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(coarse[1], 8.0 / 3.0);
}

TEST(MergeDivision, DifferentTotalsLeaveTheTargetUntouched) {
  std::vector<Double> out = {7, 7};
  EXPECT_FALSE(MergeDivision(std::vector<Double>{1}, out, std::vector<Double>{10},
                             std::vector<Double>{5, 5.00002}));
  EXPECT_EQ(out, (std::vector<Double>{7, 7}));
  EXPECT_TRUE(MergeDivision(std::vector<Double>{1}, out, std::vector<Double>{10},
                            std::vector<Double>{5, 5.000009}));
}

// The first target piece overshoots the source boundary at 10 by only 5e-11. The overshoot is
// treated as landing on the boundary, so neither result mixes in the other source value.
TEST(MergeDivision, PieceEndingJustBeyondAnABoundaryStartsTheNextInTheNextPiece) {
  std::vector<Double> out(2);
  ASSERT_TRUE(MergeDivision(std::vector<Double>{1, 5}, out, std::vector<Double>{10, 10},
                            std::vector<Double>{10 + 5e-11, 10 - 5e-11}));
  EXPECT_DOUBLE_EQ(out[0], 1);
  EXPECT_DOUBLE_EQ(out[1], 5);
}

// Two main-girder members of 10 m each, with stiffnesses 0.3 and 0.5, loads 4 and 6 and start
// cambers 0 and 0.02; the girder's end camber is 0.04. The tests below read these values back from
// the segments.
DataSet TwoMembers(const std::vector<BlockSpec>& blocks) {
  return MakeGirder({{2, 10, 0.3, 4.0, 0.0, 1}, {2, 10, 0.5, 6.0, 0.02, 1}}, blocks, 0.04);
}

// Block 1 ends at 5 m inside member 0, so that member yields two segments, 0–5 and 5–10, and
// member 1 stays whole.
TEST(DivideGirder, BlockEndInsideAMemberSplitsIt) {
  DataSet ds = TwoMembers({{2, 1, 5}, {2, 2, 15}});
  ds.WeightPerMember = 1;
  testing::DeriveInput(ds);
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok()) << d.Fault;
  ASSERT_EQ(d.Segments.size(), 3u);
  const auto& g = d.Segments;
  EXPECT_DOUBLE_EQ(g[0].XStart, 0);
  EXPECT_DOUBLE_EQ(g[0].XEnd, 5);
  EXPECT_DOUBLE_EQ(g[1].XEnd, 10);
  EXPECT_DOUBLE_EQ(g[2].XEnd, 20);
  EXPECT_EQ(g[0].BlockNo, 1);
  EXPECT_EQ(g[1].BlockNo, 2);
  EXPECT_EQ(g[2].BlockNo, 2);
  EXPECT_EQ(g[1].Group, 2);
  // Both halves keep member 0's stiffness and load.
  EXPECT_EQ(g[0].Stiffness, 0.3);
  EXPECT_EQ(g[1].Stiffness, 0.3);
  EXPECT_EQ(g[0].Load, 4.0);
  EXPECT_EQ(g[1].Load, 4.0);
  EXPECT_EQ(g[2].Load, 6.0);
  EXPECT_EQ(g[0].E, 2.0e8);
  // The camber at x = 5 is the mean of those at 0 and 10; no crossbeam there.
  EXPECT_DOUBLE_EQ(g[0].EndCamber, 0.01);
  EXPECT_DOUBLE_EQ(g[1].StartCamber, 0.01);
  EXPECT_DOUBLE_EQ(g[1].EndCamber, 0.02);
  EXPECT_DOUBLE_EQ(g[2].EndCamber, 0.04);
  EXPECT_EQ(g[0].StartCrossbeam, 1);
  EXPECT_EQ(g[0].EndCrossbeam, 0);
  EXPECT_EQ(g[1].StartCrossbeam, 0);
  EXPECT_EQ(g[1].EndCrossbeam, 1);
}

// Both block ends land within 5e-7 of the node at 10, so they snap to it and add no cut. Segment 1
// still falls in block 2.
TEST(DivideGirder, BlockEndNearANodeMakesNoSegment) {
  DataSet ds = TwoMembers({{2, 1, 10 + 5e-7}, {2, 1, 10 - 5e-7}});
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok()) << d.Fault;
  ASSERT_EQ(d.Segments.size(), 2u);
  EXPECT_DOUBLE_EQ(d.Segments[0].XEnd, 10);
  EXPECT_EQ(d.Segments[1].BlockNo, 2);
}

// The block lengths are 12 and 8, and 4 + 4 + 4 = 12, so the first block ends exactly on a node.
TEST(DivideGirder, BlockOverSeveralMembersMarksThemAll) {
  DataSet ds = MakeGirder(testing::MainGirderMembers({4, 4, 4, 8}), {{2, 3, 12}, {2, 1, 8}});
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok()) << d.Fault;
  ASSERT_EQ(d.Segments.size(), 4u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d.Segments[k].BlockNo, 1);
    EXPECT_EQ(d.Segments[k].Group, 3);
  }
  EXPECT_EQ(d.Segments[3].BlockNo, 2);
}

// Each block's weight is spread over its length: 50/5 = 10 kN/m and 300/15 = 20 kN/m. Segment 1
// (5–10 m) lies in block 2, so it takes 20 even though it belongs to member 0.
TEST(DivideGirder, WeightOptionsAddUp) {
  // Member weights 4 and 6 kN/m; block weights 50 kN over 5 m and 300 kN over
  // 15 m; constant 1.5 kN/m.
  DataSet ds = TwoMembers({{2, 1, 5, 50}, {2, 2, 15, 300}});
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.WeightConstant = 1;
  ds.ConstantWeight = 1.5;
  testing::DeriveInput(ds);
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok()) << d.Fault;
  EXPECT_DOUBLE_EQ(d.Segments[0].Load, 4 + 10 + 1.5);
  EXPECT_DOUBLE_EQ(d.Segments[1].Load, 4 + 20 + 1.5);
  EXPECT_DOUBLE_EQ(d.Segments[2].Load, 6 + 20 + 1.5);
}

// With only the per-block option set, the member weights and the constant weight drop out of the
// load.
TEST(DivideGirder, OnlyTheChosenWeightsCount) {
  DataSet ds = TwoMembers({{2, 1, 5, 50}, {2, 2, 15, 300}});
  ds.WeightPerBlock = 1;
  testing::DeriveInput(ds);
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[0].Load, 10);
  EXPECT_DOUBLE_EQ(d.Segments[2].Load, 20);
}

// Main girder 20 m, then a launching nose of 5 + 5 m at the front end.
DataSet NoseGirder() {
  DataSet ds = MakeGirder({{2, 20}, {0, 5}, {0, 5}});
  ds.ConsiderHeight = 1;
  return ds;
}

// The lift rises linearly from the nose root at 20 m, where it is 0, to 0.3 at the tip at 30 m,
// which gives 0.15 at 25 m.
TEST(DivideGirder, NoseLiftedByAHeight) {
  DataSet ds = NoseGirder();
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[0].EndCamber, 0);  // the root does not move
  EXPECT_DOUBLE_EQ(d.Segments[1].StartCamber, 0);
  EXPECT_DOUBLE_EQ(d.Segments[1].EndCamber, 0.15);
  EXPECT_DOUBLE_EQ(d.Segments[2].StartCamber, 0.15);
  EXPECT_DOUBLE_EQ(d.Segments[2].EndCamber, 0.30);
}

// In gradient mode the lift is the gradient times the distance from the root: 0.02 · 5 = 0.1 and
// 0.02 · 10 = 0.2.
TEST(DivideGirder, NoseLiftedByAGradient) {
  DataSet ds = NoseGirder();
  ds.NoseElevMode = 0;
  ds.NoseElevation = 0.02;
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[2].EndCamber, 0.2);
  EXPECT_DOUBLE_EQ(d.Segments[1].EndCamber, 0.1);
}

// At 25 m the member's own camber of 0.03 gains a lift of 0.15. At the tip the girder's end camber
// of 0.05 gains 0.3.
TEST(DivideGirder, NoseLiftAddsToTheCambers) {
  DataSet ds =
      MakeGirder({{2, 20, 0.1, 0, 0.01}, {0, 5, 0.1, 0, 0.02}, {0, 5, 0.1, 0, 0.03}}, {}, 0.05);
  ds.ConsiderHeight = 1;
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[0].StartCamber, 0.01);
  EXPECT_DOUBLE_EQ(d.Segments[1].StartCamber, 0.02);
  EXPECT_DOUBLE_EQ(d.Segments[2].StartCamber, 0.03 + 0.15);
  EXPECT_DOUBLE_EQ(d.Segments[2].EndCamber, 0.05 + 0.3);
}

// The lift now rises over all 30 m from the girder's start, so at 20 m it is 0.3 · 20/30 = 0.2.
TEST(DivideGirder, NoseLiftFromAGivenNode) {
  DataSet ds = NoseGirder();
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  ds.NoseElevNode = 1;  // from the girder's start: 30 m lifted
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[0].StartCamber, 0);
  EXPECT_DOUBLE_EQ(d.Segments[0].EndCamber, 0.2);
  EXPECT_DOUBLE_EQ(d.Segments[2].EndCamber, 0.3);
}

// DivideGirder writes the out-of-range node back into the data set as 0, and the lift then starts
// from the nose root as in NoseLiftedByAHeight.
TEST(DivideGirder, NoseNodeBeyondTheLastNodeMeansTheNoseRoot) {
  DataSet ds = NoseGirder();
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  ds.NoseElevNode = 5;  // three members: the last node is 4
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(ds.NoseElevNode, 0);
  EXPECT_DOUBLE_EQ(d.Segments[0].EndCamber, 0);
  EXPECT_DOUBLE_EQ(d.Segments[1].EndCamber, 0.15);
}

// Launching right to left puts the nose tip at x = 0, so the lift falls from 0.3 there to 0 at the
// nose root at 10 m.
TEST(DivideGirder, NoseAtTheGirderStartWhenLaunchingRightToLeft) {
  DataSet ds = MakeGirder({{0, 5}, {0, 5}, {2, 20}});
  ds.ConsiderHeight = 1;
  ds.LaunchDirection = 1;
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  const GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.Segments[0].StartCamber, 0.3);
  EXPECT_DOUBLE_EQ(d.Segments[0].EndCamber, 0.15);
  EXPECT_DOUBLE_EQ(d.Segments[1].StartCamber, 0.15);
  EXPECT_DOUBLE_EQ(d.Segments[1].EndCamber, 0);
}

// The first case sets no height option. The second places the nose at the girder's start while
// launching in the default direction.
TEST(DivideGirder, NoLiftWithoutHeightsOrWithoutANoseAtTheFront) {
  DataSet ds = NoseGirder();
  ds.ConsiderHeight = 0;
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  GirderDivision d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.Segments[2].EndCamber, 0);

  ds = MakeGirder({{0, 5}, {2, 20}});
  ds.ConsiderHeight = 1;
  ds.NoseElevMode = 1;
  ds.NoseElevation = 0.3;
  d = DivideGirder(ds);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.Segments[0].StartCamber, 0);
  EXPECT_EQ(d.Segments[1].EndCamber, 0);
}

// Block specs paired with the exact fault text DivideGirder must report for them.
struct FaultCase {
  std::vector<BlockSpec> blocks;
  const char* fault;
};

class DivisionFault : public ::testing::TestWithParam<FaultCase> {};

// The members total 20 m. The cases cover blocks that total 15 m, stop at the node at 10 m, total
// 21 m or 23 m, and a second block of 3e-7 m that still lies within the node's snapping distance.
// The last text carries that block's number, 2.
TEST_P(DivisionFault, IsNamed) {
  DataSet ds = TwoMembers(GetParam().blocks);
  const GirderDivision d = DivideGirder(ds);
  EXPECT_FALSE(d.ok());
  EXPECT_EQ(d.Fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DivisionFault,
    ::testing::Values(
        // ending inside a member
        FaultCase{{{2, 1, 5}, {2, 1, 10}}, "ブロック長の合計が部材長の合計より短くなっています！"},
        // ending at a member node
        FaultCase{{{2, 1, 10}}, "ブロック長の合計が部材長の合計より短くなっています！"},
        // the last block runs past the members
        FaultCase{{{2, 1, 5}, {2, 1, 16}}, "ブロック長の合計が部材長の合計を超えています！"},
        FaultCase{{{2, 1, 20}, {2, 1, 3}}, "ブロック長の合計が部材長の合計を超えています！"},
        // too short to be placed after the node it follows
        FaultCase{{{2, 1, 10 - 5e-7}, {2, 1, 3e-7}, {2, 1, 10}},
                  "ブロック長が短すぎます！（ブロックNo=2）"}));

}  // namespace
}  // namespace girvane
