/*
 * Tests AllocSectCheck, which sizes the section-check result and resistance tables from the
 * model's current counts and records those counts for both states. It covers three cases: a normal
 * model, a model with a zero section, block or member count that is refused, and a model with an
 * empty main-girder run whose panel table is left as it was.
 */
#include "section/sect_check_alloc.h"

#include <gtest/gtest.h>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

TEST(SectCheckAllocTest, AllocatesEveryTableZeroForTheCurrentCounts) {
  // The lists give three members, two sections and four blocks, matching the counts expected at
  // the end.
  DataSet ds = testing::SectionModel({{0, 5}, {2, 10}, {2, 10}}, {{0, 5}, {2, 20}},
                                     {{0, 5}, {2, 10}, {2, 10}, {2, 0.5}});
  testing::SetPanels(ds, 0, {5, 5});
  // Non-default values are placed in existing slots so the test can see that allocation resets
  // them.
  ds.SectResultSect(1, 1, 2).Cases[3].Present = 1;
  ds.ResistPanel(1, 1, 9, 2).Cases[5].Resist = 3;

  ASSERT_TRUE(AllocSectCheck(ds));
  // The first extent is the two states; the second is the two sections; the third is the three
  // positions of each section.
  EXPECT_EQ(ds.SectResultSect.extent(0), 2u);
  EXPECT_EQ(ds.SectResultSect.extent(1), 2u);
  EXPECT_EQ(ds.SectResultSect.extent(2), 3u);
  EXPECT_EQ(ds.SectResultBlock.extent(1), 4u);
  EXPECT_EQ(ds.SectResultBlock.extent(2), 2u);
  EXPECT_EQ(ds.SectResultNode.extent(1), 3u);
  EXPECT_EQ(ds.SectResultPanel.extent(1), 2u);
  EXPECT_EQ(ds.SectResultPanel.extent(2), 10u);
  EXPECT_EQ(ds.SectResultPanel.extent(3), 3u);
  EXPECT_EQ(ds.ResistNode.extent(2), 3u);
  EXPECT_EQ(ds.ResistPanel.extent(2), 10u);
  // Both states start afresh.
  EXPECT_EQ(ds.SectResultSect(1, 1, 2).Cases[3], SectCaseResult{});
  EXPECT_EQ(ds.ResistPanel(1, 1, 9, 2), ResistRecord{});

  // The state-0 and state-1 count records must be identical after one allocation.
  EXPECT_EQ(ds.SectCheckCounts[0], ds.SectCheckCounts[1]);
  EXPECT_EQ(ds.SectCheckCounts[0].SectionCount, 2);
  EXPECT_EQ(ds.SectCheckCounts[0].BlockCount, 4);
  EXPECT_EQ(ds.SectCheckCounts[0].MemberCount, 3);
  EXPECT_EQ(ds.SectCheckCounts[0].PanelCount, 3);
  EXPECT_EQ(ds.SectCheckCounts[0].StepCount, 1);
}

TEST(SectCheckAllocTest, RefusesAModelWithoutSectionsBlocksOrMembers) {
  DataSet ds = testing::SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
  ds.SectResultSect(0, 0, 0).Cases[0].Present = 1;
  // Each count is zeroed in a copy. Restoring it after the refusal must give back the original, so
  // a refused call changes nothing, not even the Present flag set above.
  const DataSet before = ds;
  for (Long DataSet::*count :
       {&DataSet::SectionCount, &DataSet::BlockCount, &DataSet::MemberCount}) {
    DataSet edited = ds;
    edited.*count = 0;
    EXPECT_FALSE(AllocSectCheck(edited));
    edited.*count = before.*count;
    EXPECT_EQ(edited, before);
  }
}

TEST(SectCheckAllocTest, PanelTablesStayWithoutAMainGirder) {
  DataSet ds = testing::SectionModel({{0, 10}, {1, 5}}, {{0, 10}, {1, 5}}, {{0, 15}});
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = -1;  // an empty main-girder run
  // The panel table is pre-sized and marked so the test can show it is neither resized nor cleared
  // when there is no main girder.
  ds.SectResultPanel.resize(1, 1, 1, 1);
  ds.SectResultPanel(0, 0, 0, 0).Cases[1].Present = 1;
  ASSERT_TRUE(AllocSectCheck(ds));
  EXPECT_EQ(ds.SectResultPanel.size(), 1u);
  EXPECT_EQ(ds.SectResultPanel(0, 0, 0, 0).Cases[1].Present, 1);
}

}  // namespace
}  // namespace girvane
