/*
 * Tests the girder derivations. SetMemberPositions lays the members end to end from x = 0 and
 * totals their length, weight and concentrated load. SetMainGirderRange and SumFrameLength find
 * the run of members of kind 2, which the cases call main, and the lengths before, inside and
 * after that run. SizeMemberArrays sizes the arrays that follow the member count. Each girder
 * comes from MakeGirder, built from a list of kinds and a list of lengths.
 */
#include "model/derive_girder.h"

#include <gtest/gtest.h>

#include "sample_bridges.h"

namespace girvane {
namespace {

using testing::MakeGirder;
using testing::MemberSpec;

// Pairs the i-th kind with the i-th length, so lengths must hold at least as many entries as
// kinds.
DataSet GirderOfKinds(const std::vector<Byte>& kinds, const std::vector<Double>& lengths) {
  std::vector<MemberSpec> members;
  for (std::size_t i = 0; i < kinds.size(); ++i) members.push_back({kinds[i], lengths[i]});
  return MakeGirder(members);
}

// Lengths 10, 20 and 30 put the starts at 0, 10 and 30 and the last end at 60. With
// WeightPerMember set, the total weight is each weight times its length: 2·10 + 1·30 = 50, and
// member 1's zero weight adds nothing.
TEST(DeriveGirder, PositionsAndTotalsFollowTheLengths) {
  DataSet ds = GirderOfKinds({2, 2, 2}, {10, 20, 30});
  ds.WeightPerMember = 1;
  ds.Members[0].Weight = 2;
  ds.Members[2].Weight = 1;
  ds.Members[1].ConcLoad = 5;
  ds.Members[3].ConcLoad = 7;  // the end node
  SetMemberPositions(ds);
  EXPECT_DOUBLE_EQ(ds.Members[0].XStart, 0);
  EXPECT_DOUBLE_EQ(ds.Members[1].XStart, 10);
  EXPECT_DOUBLE_EQ(ds.Members[2].XStart, 30);
  EXPECT_DOUBLE_EQ(ds.Members[2].XEnd, 60);
  EXPECT_DOUBLE_EQ(ds.MemberTotalLength, 60);
  EXPECT_DOUBLE_EQ(ds.MemberTotalWeight, 2 * 10 + 1 * 30);
  // The loads on members 1 and 3 sum to 12, so the entry past the last member, index 3, counts in
  // the total.
  EXPECT_DOUBLE_EQ(ds.MemberTotalConcLoad, 12);
}

// With WeightPerMember off, the weight entered on member 0 is kept, but it does not reach the
// total.
TEST(DeriveGirder, WeightsNotEnteredPerMemberCountNothing) {
  DataSet ds = GirderOfKinds({2, 2}, {10, 10});
  ds.WeightPerMember = 0;
  ds.Members[0].Weight = 3;
  SetMemberPositions(ds);
  EXPECT_EQ(ds.Members[0].Weight, 3);
  EXPECT_EQ(ds.MemberTotalWeight, 0);
}

// first and last are member indices of the main run; before, main and after are summed lengths.
struct RangeCase {
  std::vector<Byte> kinds;
  Long first, last;
  Double before, main, after;
};

class MainGirderRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(MainGirderRange, FollowsTheKinds) {
  const RangeCase& c = GetParam();
  std::vector<Double> lengths;
  // Member i gets length i + 1, so each expected length is a sum of 1-based positions.
  for (std::size_t i = 0; i < c.kinds.size(); ++i) lengths.push_back(Double(i + 1));
  DataSet ds = GirderOfKinds(c.kinds, lengths);
  SetMainGirderRange(ds);
  EXPECT_TRUE(SumFrameLength(ds));
  EXPECT_EQ(ds.MainGirderFirst, c.first);
  EXPECT_EQ(ds.MainGirderLast, c.last);
  EXPECT_DOUBLE_EQ(ds.LengthBeforeMain, c.before);
  EXPECT_DOUBLE_EQ(ds.MainGirderLength, c.main);
  EXPECT_DOUBLE_EQ(ds.LengthAfterMain, c.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MainGirderRange,
                         ::testing::Values(
                             // nose, connection, main, main, nose (lengths 1..5)
                             RangeCase{{0, 1, 2, 2, 0}, 2, 3, 1 + 2, 3 + 4, 5},
                             // main, nose, main: a main girder after a break lies outside
                             RangeCase{{2, 0, 2}, 0, 0, 0, 1, 2 + 3},
                             // no main girder: member 0 alone
                             RangeCase{{0, 1}, 0, 0, 0, 1, 2},
                             // all main girder
                             RangeCase{{2, 2, 2}, 0, 2, 0, 6, 0},
                             // the last member only
                             RangeCase{{0, 0, 2}, 2, 2, 3, 3, 0}));

// With no members, the old indices 3 and 4 are kept, but all three lengths are zeroed, including
// the 9 set beforehand.
TEST(DeriveGirder, NoMembersLeaveTheRangeAndClearTheSums) {
  DataSet ds;
  ds.MainGirderFirst = 3;
  ds.MainGirderLast = 4;
  ds.LengthBeforeMain = 9;
  SetMainGirderRange(ds);
  EXPECT_TRUE(SumFrameLength(ds));
  EXPECT_EQ(ds.MainGirderFirst, 3);
  EXPECT_EQ(ds.MainGirderLast, 4);
  EXPECT_EQ(ds.LengthBeforeMain, 0);
  EXPECT_EQ(ds.MainGirderLength, 0);
  EXPECT_EQ(ds.LengthAfterMain, 0);
}

// With MemberCount 4, Members gets 6 entries, and StiffPanels and the columns of HorizStiffs and
// StiffReserved get 5. Values set before the resize, such as the PanelCount of 3, survive it.
TEST(DeriveGirder, SizesTheArraysThatFollowTheMembers) {
  DataSet ds;
  ds.MemberCount = 4;
  ds.StiffPanels[0].PanelCount = 3;
  ds.HorizStiffs(2, 0).UpperRows = 1;
  SizeMemberArrays(ds);
  EXPECT_EQ(ds.Members.size(), 6u);
  EXPECT_EQ(ds.StiffPanels.size(), 5u);
  EXPECT_EQ(ds.HorizStiffs.cols(), 5u);
  EXPECT_EQ(ds.StiffReserved.cols(), 5u);
  EXPECT_EQ(ds.StiffPanels[0].PanelCount, 3);
  EXPECT_EQ(ds.HorizStiffs(2, 0).UpperRows, 1);
}

}  // namespace
}  // namespace girvane
