/*
 * Tests MakeStepAuto, which replaces the step input table with rows generated from the auto-step
 * settings. Each row advances the girder by its feed, and a row of feed 0 records a state change
 * such as joining a block group or removing a carriage. Stops come from pier arrivals, from the
 * set distances before and after piers, from block joins under BlockAddMode, and from carriage
 * removals; remarks for stops at one place are joined into one row. ExpectTable compares feed,
 * remark, block list and move list row by row, and requires the fix and weight lists to stay
 * empty.
 */
#include "analysis/step_auto.h"

#include <gtest/gtest.h>

#include <random>

#include "sample_bridges.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::AddCarriage;
using testing::MainGirderMembers;
using testing::MakeGirder;
using testing::ScriptedUi;
using testing::SetAutoSteps;
using testing::SetFixedSupports;

// One expected row; in every table here the first row is the starting state with feed 0.
struct ExpectedRow {
  Double feed;
  std::string remark = "";
  std::string blocks = "";
  std::string moves = "";
};

void ExpectTable(const DataSet& ds, const std::vector<ExpectedRow>& rows) {
  ASSERT_EQ(ds.StepInCount, static_cast<Long>(rows.size()));
  ASSERT_GE(ds.StepInData.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const StepInRecord& row = ds.StepInData[r];
    EXPECT_NEAR(row.Feed, rows[r].feed, 1e-9) << "row " << r;
    EXPECT_EQ(row.Remark, rows[r].remark) << "row " << r;
    EXPECT_EQ(row.BlockList, rows[r].blocks) << "row " << r;
    EXPECT_EQ(row.MoveList, rows[r].moves) << "row " << r;
    EXPECT_EQ(row.FixList, "") << "row " << r;
    EXPECT_EQ(row.WeightList, "") << "row " << r;
  }
}

// Takes the data by value and returns the generated copy, failing the test if MakeStepAuto refuses
// or shows any box.
DataSet Generate(DataSet ds) {
  ScriptedUi ui;
  EXPECT_TRUE(MakeStepAuto(ds, ui));
  EXPECT_TRUE(ui.boxes().empty());
  return ds;
}

DataSet OneGroupBridge(const std::vector<Double>& piers, Double start, Double total) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10}));
  SetFixedSupports(ds, piers);
  SetAutoSteps(ds, start, total);
  return ds;
}

TEST(MakeStepAuto, WithoutCandidatesTheWholeLaunchIsOneRow) {
  DataSet ds = OneGroupBridge({10, 30}, 0, 50);
  // With pier stops turned off, nothing lies between the starting state and the full 50 m feed.
  ds.StepPierOn = 0;
  ExpectTable(Generate(ds), {{0}, {50}});
}

TEST(MakeStepAuto, StopsOverEveryPier) {
  // Piers at 10 and 30 give stops at 10 and 30, then 20 m more reaches the total of 50.
  ExpectTable(Generate(OneGroupBridge({10, 30}, 0, 50)), {{0}, {10, "到達"}, {20, "到達"}, {20}});
}

TEST(MakeStepAuto, StopsBeforeAndOverPiers) {
  DataSet ds = OneGroupBridge({10, 12}, 0, 50);
  ds.StepPierBefore = 1;
  ds.StepPierBeforeDist = 2;
  // Stops at 8 (2 m before pier 10); at 10, where arriving coincides with 2 m before pier 12, so
  // both remarks join; at 12; then 38 m to 50.
  ExpectTable(Generate(ds), {{0}, {8, "到達手前"}, {2, "到達手前到達"}, {2, "到達"}, {38}});
}

TEST(MakeStepAuto, StopsAfterPiers) {
  DataSet ds = OneGroupBridge({10}, 0, 20);
  ds.StepPierOn = 0;
  ds.StepPierAfter = 1;
  ds.StepPierAfterDist = 3;
  // Only the stop after the pier remains: 10 + 3 = 13, then 7 m to 20.
  ExpectTable(Generate(ds), {{0}, {13, "到達後"}, {7}});
}

TEST(MakeStepAuto, AnAdvancePastTheTotalIsNotTaken) {
  // Pier 30 lies beyond the 25 m total, so after the stop at 10 a single 15 m row finishes.
  ExpectTable(Generate(OneGroupBridge({10, 30}, 0, 25)), {{0}, {10, "到達"}, {15}});
}

TEST(MakeStepAuto, RuleBJoinsTheNextGroupAfterPassingAPier) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10}), {{2, 2, 10}, {2, 1, 10}});
  SetFixedSupports(ds, {10, 20});
  SetAutoSteps(ds, 0, 30);
  // Under rule B a group joins BlockAddDistB past a pier: pier 10 plus 10 puts the join at 20, in
  // a zero-feed row after the arrival there, and pier 20 plus 10 gives the final zero row at 30.
  ds.BlockAddMode = 1;
  ds.BlockAddDistB = 10;
  ExpectTable(Generate(ds), {{0, "", "D2"},
                             {10, "到達"},
                             {10, "到達"},
                             {0, "ブロック追加", "A2"},
                             {10},
                             {0}});  // the total is reached exactly: no closing row
}

TEST(MakeStepAuto, RuleBKeepsMakingEmptyStateRowsAfterTheLastGroup) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10, 10}), {{2, 3, 10}, {2, 2, 10}, {2, 1, 10}});
  SetFixedSupports(ds, {10, 20, 30, 40});
  SetAutoSteps(ds, 0, 50);
  ds.BlockAddMode = 1;
  ds.BlockAddDistB = 5;
  // Each join falls 5 m past a pier: groups 2 and 3 come in at 15 and 25, and at 35 and 45, with
  // no group left, only empty zero-feed rows are made.
  ExpectTable(Generate(ds), {{0, "", "D2,3"},
                             {10, "到達"},
                             {5},
                             {0, "ブロック追加", "A2"},
                             {5, "到達"},
                             {5},
                             {0, "ブロック追加", "A3"},
                             {5, "到達"},
                             {5},
                             {0},
                             {5, "到達"},
                             {5},
                             {0},
                             {5}});
}

TEST(MakeStepAuto, WorkedExampleWithCarriages) {
  // Each carriage removal gets its own zero-feed row and removes one carriage.
  ExpectTable(Generate(testing::CarriageExampleBridge()), {{0, "", "D2", "A1"},
                                                           {10},
                                                           {0, "ブロック追加", "A2", "A2"},
                                                           {15},
                                                           {0, "台車撤去", "", "D1"},
                                                           {5, "到達"},
                                                           {0},
                                                           {15},
                                                           {0, "台車撤去", "", "D2"},
                                                           {15}});
}

TEST(MakeStepAuto, OneCarriageIsNeverRemoved) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10, 10}));
  SetFixedSupports(ds, {0, 30});
  AddCarriage(ds, 1);
  SetAutoSteps(ds, 20, 20);
  ds.MoveRemoveDist = 0;
  // Even with MoveRemoveDist 0, the lone carriage stays in every row.
  ExpectTable(Generate(ds), {{0, "", "", "A1"}, {10, "到達"}, {10}});
}

TEST(MakeStepAuto, OfTwoCarriagesAtOnePlaceOnlyTheFirstIsRemoved) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10, 10}));
  SetFixedSupports(ds, {0, 30});
  AddCarriage(ds, 1);
  AddCarriage(ds, 1);
  SetAutoSteps(ds, 20, 20);
  ds.MoveRemoveDist = 0;
  // Both carriages stand at node 1; after the arrival at 20 + 10 = 30, only carriage 1 is removed,
  // in a row of its own.
  ExpectTable(Generate(ds), {{0, "", "", "A1,2"}, {10, "到達"}, {0, "台車撤去", "", "D1"}, {10}});
}

TEST(MakeStepAuto, JointAndRemovalAtOneAdvanceShareTheStateRow) {
  DataSet ds = MakeGirder(MainGirderMembers({10, 10, 10}), {{2, 2, 10}, {2, 1, 10}, {2, 1, 10}});
  SetFixedSupports(ds, {-5, 40});
  AddCarriage(ds, 2);  // in group 1, active from the start
  AddCarriage(ds, 3);  // in group 1, too near the origin to be active
  AddCarriage(ds, 1);  // in group 2, put in when group 2 is joined
  // Start 10 and total 5 allow a single 5 m advance, after which the join of group 2 and the
  // removal fall due together.
  SetAutoSteps(ds, 10, 5);
  ds.BlockAddMode = 0;
  ds.BlockAddDistA = 5;
  ds.MoveRemoveDist = 0;
  // Both the carriage put in and the one removed appear in the list.
  ExpectTable(Generate(ds), {{0, "", "D2", "A1"}, {5}, {0, "ブロック追加台車撤去", "A2", "A3,D1"}});
}

TEST(MakeStepAuto, ReplacesTheManualTable) {
  DataSet ds = OneGroupBridge({10}, 0, 10);
  ds.StepInCount = 3;
  // Four stale rows with a count of 3 must not survive; the table is rebuilt from its first row.
  ds.StepInData.assign(4, testing::Row(7, "A1", "D1"));
  ds = Generate(ds);
  ExpectTable(ds, {{0}, {10, "到達"}});
  EXPECT_EQ(ds.StepInData.size(), 3u);  // the spare record
}

// A carriage stands at one of the nodes 1 to 3 of two members; a number
// beyond them, or below 1 as an empty or pasted cell leaves it, is named and
// no table is made.
TEST(MakeStepAuto, CarriageOffTheGirdersNodesIsNamed) {
  for (Long node : {4, 0, -5}) {
    SCOPED_TRACE(node);
    DataSet ds = OneGroupBridge({10}, 0, 10);
    AddCarriage(ds, 2);
    // The second carriage, numbered 2 in the message, is the one given the bad node.
    AddCarriage(ds, node);
    const DataSet before = ds;
    ScriptedUi ui;
    EXPECT_FALSE(MakeStepAuto(ds, ui));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "移動支点の格点番号が間違っています！（支点No=2,格点No=" +
                                      std::to_string(node) + "）");
    EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
    // A rejected carriage leaves every value of the data as it was.
    EXPECT_TRUE(ds == before);
  }
}

// Arrival at the last pier with StepTotal equal to its distance: however the
// spans add up in floating point, the table neither loses that arrival nor
// makes a step of a few 1e-15 m.
TEST(MakeStepAuto, FloatingLeftoversNeitherLoseThePierNorMakeTinyRows) {
  // A fixed seed keeps the 500 random bridges the same on each run.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> tenths(1, 600);
  for (int trial = 0; trial < 500; ++trial) {
    DataSet ds = MakeGirder(MainGirderMembers({10, 10}));
    // Two to five piers, with the first pier position and the spans in whole tenths from 0.1 to 60
    // m.
    const int piers = 2 + trial % 4;
    ds.SupportCount = piers;
    ds.FixedSupports.assign(static_cast<std::size_t>(piers) + 1, FixedSupportRecord{});
    ds.FirstSupportPos = tenths(rng) / 10.0;
    Double distance = ds.FirstSupportPos;
    for (int i = 0; i + 1 < piers; ++i) {
      ds.FixedSupports[i].Span = tenths(rng) / 10.0;
      distance += ds.FixedSupports[i].Span;
    }
    testing::DeriveInput(ds);
    const Double start = -tenths(rng) / 10.0;
    // The start lies behind the origin and the total ends exactly over the last pier, though the
    // summed spans may differ from that total by rounding.
    SetAutoSteps(ds, start, distance - start);
    ds = Generate(ds);
    int arrivals = 0;
    for (Long r = 1; r < ds.StepInCount; ++r) {
      // No row after the first may be a leftover feed of almost nothing.
      EXPECT_GT(ds.StepInData[r].Feed, 1e-6) << "trial " << trial << " row " << r;
      if (ds.StepInData[r].Remark == "到達") ++arrivals;
    }
    EXPECT_EQ(arrivals, piers) << "trial " << trial;
    EXPECT_EQ(ds.StepInData[ds.StepInCount - 1].Remark, "到達") << "trial " << trial;
  }
}

}  // namespace
}  // namespace girvane
