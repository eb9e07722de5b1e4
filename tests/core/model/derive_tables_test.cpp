// Derivations of the fixed supports, stage, sections and blocks.
#include <gtest/gtest.h>

#include "model/derive_blocks.h"
#include "model/derive_sections.h"
#include "model/derive_stage.h"
#include "model/derive_supports.h"

namespace girvane {
namespace {

// Each position is the one before plus the span of the support before it: 5, then 5 + 30 = 35,
// then 35 + 40 = 75.
TEST(DeriveSupports, PositionsAddTheSpansToTheFirstPosition) {
  DataSet ds;
  ds.SupportCount = 3;
  ds.FirstSupportPos = 5;
  ds.FixedSupports.resize(4);
  ds.FixedSupports[0].Span = 30;
  ds.FixedSupports[1].Span = 40;
  ds.FixedSupports[2].Span = 99;  // the last support's span is not used
  SetSupportPositions(ds);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[0].Position, 5);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[1].Position, 35);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[2].Position, 75);

  // A negative first position shifts every support by the same amount, so support 2 lies at −10 +
  // 30 + 40 = 60.
  ds.FirstSupportPos = -10;
  SetSupportPositions(ds);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[0].Position, -10);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[2].Position, 60);
}

// SupportCount 4 grows FixedSupports from 3 entries to 5. The spans 10, 0 and 0 put supports 1, 2
// and 3 all at 10.
TEST(DeriveSupports, NewSupportsWithoutSpansStandTogether) {
  DataSet ds;
  ds.SupportCount = 4;
  ds.FixedSupports.resize(3);
  ds.FixedSupports[0].Span = 10;
  SetSupportPositions(ds);
  ASSERT_EQ(ds.FixedSupports.size(), 5u);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[2].Position, 10);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[3].Position, 10);
}

// Each segment's x runs backwards by its length, and its height falls by length times slope: 0 −
// 10·0.02 = −0.2, then −0.2 − 5·(−0.01) = −0.15.
TEST(DeriveStage, SegmentsRunBackwardsFromTheStartingPoint) {
  DataSet ds;
  ds.StageCount = 2;
  ds.StageData.resize(3);
  ds.StageData[0] = {10, 0.02};
  ds.StageData[1] = {5, -0.01};
  MakeStageProfile(ds);
  EXPECT_DOUBLE_EQ(ds.StageData[0].XStart, 0);
  EXPECT_DOUBLE_EQ(ds.StageData[0].XEnd, -10);
  EXPECT_DOUBLE_EQ(ds.StageData[1].XStart, -10);
  EXPECT_DOUBLE_EQ(ds.StageData[1].XEnd, -15);
  EXPECT_DOUBLE_EQ(ds.StageData[0].HeightStart, 0);
  EXPECT_DOUBLE_EQ(ds.StageData[0].HeightEnd, -0.2);
  EXPECT_DOUBLE_EQ(ds.StageData[1].HeightStart, -0.2);
  EXPECT_DOUBLE_EQ(ds.StageData[1].HeightEnd, -0.15);
}

// Sections lie end to end from 0, with ends at 10, 30 and 35. Setting SectionCount to 0 zeroes the
// total again.
TEST(DeriveSections, PositionsAndTotal) {
  DataSet ds;
  ds.SectionCount = 3;
  ds.Sections.resize(4);
  ds.Sections[0].Length = 10;
  ds.Sections[1].Length = 20;
  ds.Sections[2].Length = 5;
  SetSectionPositions(ds);
  EXPECT_DOUBLE_EQ(ds.Sections[1].XStart, 10);
  EXPECT_DOUBLE_EQ(ds.Sections[1].XEnd, 30);
  EXPECT_DOUBLE_EQ(ds.Sections[2].XStart, 30);
  EXPECT_DOUBLE_EQ(ds.Sections[2].XEnd, 35);
  EXPECT_DOUBLE_EQ(ds.SectionTotalLength, 35);

  ds.SectionCount = 0;
  SetSectionPositions(ds);
  EXPECT_EQ(ds.SectionTotalLength, 0);
}

// Sizes Blocks at BlockCount + 1, as the other tables here also hold one entry more than their
// count. lengths and weights must hold at least as many entries as groups.
DataSet Blocks(const std::vector<Long>& groups, const std::vector<Double>& lengths,
               const std::vector<Double>& weights) {
  DataSet ds;
  ds.BlockCount = static_cast<Long>(groups.size());
  ds.Blocks.resize(groups.size() + 1);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    ds.Blocks[i].Group = groups[i];
    ds.Blocks[i].Length = lengths[i];
    ds.Blocks[i].Weight = weights[i];
  }
  return ds;
}

// Groups 1, 1 and 3 give a count of 3 even though group 2 is empty. Groups 0 and −2 give 1, and so
// does an empty table.
TEST(DeriveBlocks, GroupCountIsTheHighestGroupAndAtLeastOne) {
  DataSet ds = Blocks({1, 1, 3}, {5, 5, 5}, {0, 0, 0});
  SetBlockPositions(ds);
  EXPECT_EQ(ds.GroupCount, 3);
  ds = Blocks({0, -2}, {5, 5}, {0, 0});
  SetBlockPositions(ds);
  EXPECT_EQ(ds.GroupCount, 1);
  ds = Blocks({}, {}, {});
  SetBlockPositions(ds);
  EXPECT_EQ(ds.GroupCount, 1);
  EXPECT_EQ(ds.BlockTotalLength, 0);
}

// With WeightPerBlock set, a weight of 600 over a length of 12 gives 50 per length, and the
// weights sum to 700. With it off, each weight is kept, but its per-length value and the total are
// zeroed.
TEST(DeriveBlocks, WeightPerLengthOnlyWhenWeightsArePerBlock) {
  DataSet ds = Blocks({1, 2}, {12, 8}, {600, 100});
  ds.WeightPerBlock = 1;
  SetBlockPositions(ds);
  EXPECT_DOUBLE_EQ(ds.Blocks[0].WeightPerLength, 50);
  EXPECT_DOUBLE_EQ(ds.Blocks[1].XStart, 12);
  EXPECT_DOUBLE_EQ(ds.Blocks[1].XEnd, 20);
  EXPECT_DOUBLE_EQ(ds.BlockTotalLength, 20);
  EXPECT_DOUBLE_EQ(ds.BlockTotalWeight, 700);

  ds.WeightPerBlock = 0;
  SetBlockPositions(ds);
  EXPECT_EQ(ds.Blocks[0].Weight, 600);
  EXPECT_EQ(ds.Blocks[0].WeightPerLength, 0);
  EXPECT_EQ(ds.BlockTotalWeight, 0);
}

}  // namespace
}  // namespace girvane
