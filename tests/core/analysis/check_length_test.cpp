/*
 * Checks that CheckLength compares a girder's member data against its section and block tables and
 * reports the result through two byte codes. A section total that differs from the member total
 * gives section code 2, and then the kind runs are not compared. Otherwise, run lengths that
 * differ give code 1 in the matching slot. Tables builds each case, and Codes runs the check from
 * zero codes.
 */
#include "analysis/check_length.h"

#include <gtest/gtest.h>

#include "sample_bridges.h"

namespace girvane {
namespace {

struct Run {
  Byte kind;
  Double length;
};

// Members, sections and blocks given as runs of one record each.
DataSet Tables(const std::vector<Run>& members, const std::vector<Run>& sections,
               const std::vector<Run>& blocks) {
  std::vector<testing::MemberSpec> memberSpecs;
  for (const Run& r : members) memberSpecs.push_back({r.kind, r.length});
  std::vector<testing::BlockSpec> blockSpecs;
  for (const Run& r : blocks) blockSpecs.push_back({r.kind, 1, r.length});
  DataSet ds = testing::MakeGirder(memberSpecs, blockSpecs);
  ds.SectionCount = static_cast<Long>(sections.size());
  // One more default record is kept than there are sections.
  ds.Sections.assign(sections.size() + 1, SectionRecord{});
  ds.SectionTotalLength = 0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    ds.Sections[i].Kind = sections[i].kind;
    ds.Sections[i].Length = sections[i].length;
    ds.SectionTotalLength += sections[i].length;
  }
  return ds;
}

// Both codes start at 0, so the returned pair holds only what CheckLength raised.
std::pair<int, int> Codes(const DataSet& ds) {
  Byte sect = 0, block = 0;
  CheckLength(ds, sect, block);
  return {sect, block};
}

TEST(CheckLength, TotalsWithinTheToleranceAgree) {
  DataSet ds = Tables({{2, 50}}, {{2, 50}}, {{2, 50}});
  // The member total is 50, so the tolerance lies between 0.00009 and 0.00011.
  ds.SectionTotalLength = 50.00009;
  EXPECT_EQ(Codes(ds), std::make_pair(0, 0));
  ds.SectionTotalLength = 50.00011;
  EXPECT_EQ(Codes(ds), std::make_pair(2, 0));
}

TEST(CheckLength, WrongSectionTotalSkipsTheKindRuns) {
  // The kind runs of the blocks differ too, but are not compared.
  DataSet ds = Tables({{2, 40}, {0, 10}}, {{2, 45}}, {{2, 10}, {0, 40}});
  // The section total is 45 against the member total of 50.
  EXPECT_EQ(Codes(ds), std::make_pair(2, 0));
}

TEST(CheckLength, KindBoundaryOneMetreAwayDiffers) {
  // The totals agree at 50, but the runs are 41 and 9 against 40 and 10.
  DataSet ds = Tables({{2, 40}, {0, 10}}, {{2, 41}, {0, 9}}, {{2, 40}, {0, 10}});
  EXPECT_EQ(Codes(ds), std::make_pair(1, 0));
}

TEST(CheckLength, OnlyRunLengthsAreComparedNotKinds) {
  // Both sets of runs are 40 then 10, only with the kinds swapped.
  DataSet ds = Tables({{2, 40}, {0, 10}}, {{0, 40}, {2, 10}}, {{2, 40}, {0, 10}});
  EXPECT_EQ(Codes(ds), std::make_pair(0, 0));
}

TEST(CheckLength, RunsAreLongestSequencesOfOneKind) {
  // Member runs 10, 5, 35 (the last made of two records); section runs 10, 40.
  DataSet ds =
      Tables({{2, 10}, {1, 5}, {0, 20}, {0, 15}}, {{2, 10}, {0, 40}}, {{2, 10}, {1, 5}, {0, 35}});
  // The block runs match the member runs, so the block code stays 0.
  EXPECT_EQ(Codes(ds), std::make_pair(1, 0));
}

TEST(CheckLength, BlockRunDiffersAlone) {
  // The block runs are 25 and 25 against the member runs of 30 and 20.
  DataSet ds = Tables({{2, 30}, {0, 20}}, {{2, 30}, {0, 20}}, {{2, 25}, {0, 25}});
  EXPECT_EQ(Codes(ds), std::make_pair(0, 1));
}

TEST(CheckLength, NoMembersAndNoTotalsPass) {
  DataSet ds;
  EXPECT_EQ(Codes(ds), std::make_pair(0, 0));
}

TEST(CheckLength, NeverLowersACode) {
  DataSet ds = Tables({{2, 50}}, {{2, 50}}, {{2, 50}});
  // These codes are higher than this matching girder would produce on its own.
  Byte sect = 1, block = 2;
  CheckLength(ds, sect, block);
  EXPECT_EQ(sect, 1);
  EXPECT_EQ(block, 2);
}

}  // namespace
}  // namespace girvane
