// Cutting the step table into launching steps and applying its A/D lists.
#include <gtest/gtest.h>

#include "analysis/step_model.h"
#include "sample_bridges.h"
#include "scripted_ui.h"
#include "typed_full_width.h"

namespace girvane {
namespace {

using testing::Row;
using testing::ScriptedUi;

// Blocks 10, 10, 10 in groups 1, 2, 2; piers at 0 and 20; two carriages and
// two counterweights.
DataSet Bridge() {
  DataSet ds = testing::MakeGirder(testing::MainGirderMembers({10, 10, 10}),
                                   {{2, 2, 10}, {2, 2, 10}, {2, 1, 10}});
  testing::SetFixedSupports(ds, {0, 20});
  testing::AddCarriage(ds, 2);
  testing::AddCarriage(ds, 3);
  testing::AddCounterWeight(ds, 1, 100);
  testing::AddCounterWeight(ds, 2, 100);
  // With members of 10+10+10 = 30, StepStart 25 puts the origin at 25 - 30 + feed, so -5 in the
  // first step.
  ds.StepStart = 25;
  return ds;
}

bool Make(DataSet& ds, ScriptedUi& ui) {
  return MakeStepModel(ds, ui);
}

TEST(StepStates, OneRowIsTheStartingState) {
  DataSet ds = Bridge();
  // Row arguments are feed, block, fixed, carriage and weight lists, then remark. D2 drops group 2
  // (blocks 0 and 1), and A2 turns on carriage 2, while counterweights stay off.
  testing::SetStepTable(ds, {Row(0, "D2", "", "A2", "", "開始")}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  ASSERT_EQ(ds.StepCount, 1);
  EXPECT_EQ(ds.StepData[0].Name, "STEP-1");
  EXPECT_EQ(ds.StepData[0].Feed, 0);
  EXPECT_EQ(ds.StepData[0].Advance, 0);
  EXPECT_EQ(ds.StepData[0].Remark, "開始");
  EXPECT_EQ(ds.StepBlockOn(0, 0), 0);
  EXPECT_EQ(ds.StepBlockOn(0, 1), 0);
  EXPECT_EQ(ds.StepBlockOn(0, 2), 1);
  EXPECT_EQ(ds.StepFixOn(0, 0), 1);
  EXPECT_EQ(ds.StepFixOn(0, 1), 1);
  EXPECT_EQ(ds.StepMoveOn(0, 0), 0);
  EXPECT_EQ(ds.StepMoveOn(0, 1), 1);
  EXPECT_EQ(ds.StepWeightOn(0, 0), 0);
  EXPECT_EQ(ds.StepWeightOn(0, 1), 0);
}

TEST(StepStates, RowsAreCutByThePitchWithTheRemainderLast) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0, "D2"), Row(12, "A2", "", "", "", "継足し")}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  // Feed 12 at pitch 5 gives steps at 0, 5, 10 and 12. Only the last gets the row's changes and
  // remark.
  ASSERT_EQ(ds.StepCount, 4);
  const Double feeds[] = {0, 5, 10, 12};
  const Double advances[] = {0, 5, 5, 2};
  for (Long s = 0; s < 4; ++s) {
    EXPECT_EQ(ds.StepData[s].Name, "STEP-" + std::to_string(s + 1));
    EXPECT_DOUBLE_EQ(ds.StepData[s].Feed, feeds[s]);
    EXPECT_DOUBLE_EQ(ds.StepData[s].Advance, advances[s]);
    EXPECT_DOUBLE_EQ(ds.StepData[s].Origin, 25 - 30 + feeds[s]);
    // Group 2 is blocks 0 and 1: added only in the row's last step.
    EXPECT_EQ(ds.StepBlockOn(s, 0), s == 3 ? 1 : 0) << s;
    EXPECT_EQ(ds.StepData[s].Remark, s == 3 ? "継足し" : "") << s;
  }
}

// advances lists the expected advance of each step after the first-row step.
struct PitchCase {
  Double pitch;
  Double feed;
  std::vector<Double> advances;
};

class StepPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(StepPitch, GivesFullPitchesThenTheRest) {
  const PitchCase& c = GetParam();
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0), Row(c.feed)}, c.pitch);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  // One step more than advances, for the first row.
  ASSERT_EQ(ds.StepCount, static_cast<Long>(c.advances.size()) + 1);
  for (std::size_t i = 0; i < c.advances.size(); ++i)
    EXPECT_NEAR(ds.StepData[i + 1].Advance, c.advances[i], 1e-12) << i;
  EXPECT_NEAR(ds.StepData[ds.StepCount - 1].Feed, c.feed, 1e-12);
}

// Feed 10 at pitch 5 makes no zero-length step. For pitch 0.1 the sums fall slightly short, so the
// tolerance in cutting must keep a tiny remainder from becoming a step.
INSTANTIATE_TEST_SUITE_P(
    Feeds, StepPitch,
    ::testing::Values(PitchCase{5, 12, {5, 5, 2}}, PitchCase{5, 10, {5, 5}}, PitchCase{5, 3, {3}},
                      // 0.1 added three times falls short of 0.3 by 5.6e-17:
                      // no step of that length is made.
                      PitchCase{0.1, 0.3, {0.1, 0.1, 0.1}},
                      PitchCase{0.1, 0.7, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}}));

// A row with feed 0 still makes a step, with advance 0 at the same feed 5, carrying the change.
TEST(StepStates, RowOfFeedZeroOnlyChangesTheState) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0), Row(5), Row(0, "", "", "A1")}, 10);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  ASSERT_EQ(ds.StepCount, 3);
  EXPECT_DOUBLE_EQ(ds.StepData[2].Feed, 5);
  EXPECT_DOUBLE_EQ(ds.StepData[2].Advance, 0);
  EXPECT_EQ(ds.StepMoveOn(1, 0), 0);
  EXPECT_EQ(ds.StepMoveOn(2, 0), 1);
}

// Carriages 1 and 2 are added and carriage 2 is deleted, so only carriage 1 stays on. Weight 1
// added and deleted ends off.
TEST(StepStates, RemovalWinsOverAdditionInOneList) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0), Row(5, "", "", "A1,2,D2", "A1,D1")}, 10);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  EXPECT_EQ(ds.StepMoveOn(1, 0), 1);
  EXPECT_EQ(ds.StepMoveOn(1, 1), 0);
  EXPECT_EQ(ds.StepWeightOn(1, 0), 0);
}

TEST(StepStates, StatesCarryOverFromRowToRow) {
  DataSet ds = Bridge();
  // Pitch 3 with feeds 0, 4 and 4 gives steps at feeds 0, 3, 4, 7 and 8.
  testing::SetStepTable(ds, {Row(0, "D2", "D1"), Row(4, "", "", "A2"), Row(4, "A2", "A1", "D2")},
                        3);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  ASSERT_EQ(ds.StepCount, 5);  // 0 | 3, 1 | 3, 1
  // Steps inside a row carry the state before the row's changes.
  EXPECT_EQ(ds.StepMoveOn(1, 1), 0);
  EXPECT_EQ(ds.StepMoveOn(2, 1), 1);
  EXPECT_EQ(ds.StepMoveOn(3, 1), 1);
  EXPECT_EQ(ds.StepFixOn(3, 0), 0);
  EXPECT_EQ(ds.StepMoveOn(4, 1), 0);
  EXPECT_EQ(ds.StepFixOn(4, 0), 1);
  EXPECT_EQ(ds.StepBlockOn(4, 0), 1);
}

TEST(StepStates, GroupWithoutBlocksChangesNothing) {
  DataSet ds = Bridge();
  // A group number within GroupCount but used by no block is accepted without a message and leaves
  // all blocks on.
  ds.GroupCount = 3;  // no block carries group 3
  testing::SetStepTable(ds, {Row(0), Row(5, "D3")}, 10);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  EXPECT_TRUE(ui.boxes().empty());
  for (Long b = 0; b < 3; ++b) EXPECT_EQ(ds.StepBlockOn(1, b), 1);
}

struct WrongNumberCase {
  StepInRecord row;
  const char* message;
};

class WrongListNumber : public ::testing::TestWithParam<WrongNumberCase> {};

TEST_P(WrongListNumber, NamesTheRowAndTheNumber) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0), Row(5), GetParam().row}, 10);
  ScriptedUi ui;
  EXPECT_FALSE(Make(ds, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, GetParam().message);
  EXPECT_EQ(ui.boxes()[0].title, "エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
}

// The three-support-free bridge has two fixed supports, two carriages, two counterweights and
// groups 1 and 2, so 3, 7 and -1 are out of range. STEP=3 names the 1-based row.
INSTANTIATE_TEST_SUITE_P(
    Lists, WrongListNumber,
    ::testing::Values(
        WrongNumberCase{Row(5, "A3"),
                        "ブロックグループ番号が間違っています！（STEP=3,ｸﾞﾙｰﾌﾟNo=3）"},
        WrongNumberCase{Row(5, "", "D3"), "固定支点番号が間違っています！（STEP=3,支点No=3）"},
        WrongNumberCase{Row(5, "", "", "A1,7"),
                        "移動支点番号が間違っています！（STEP=3,支点No=7）"},
        WrongNumberCase{Row(5, "", "", "", "D-1"),
                        "カウンターウェイト番号が間違っています！（STEP=3,ｳｪｲﾄNo=-1）"}));

// Every list column, its A and its D part in either order, typed half-width,
// with the input method or partly so: the states are the same. A text in a
// column's A or D part stops the generation with the column's message, which
// names the row and the entry as typed.
TEST(StepStates, EveryListKindReadsTypedListsAndStopsAtAText) {
  // Member pointers let one loop run the same lists through each of the four list columns and read
  // the matching state array.
  struct Kind {
    String StepInRecord::*list;
    Array2<Byte> LaunchResults::*states;
    Long items[2];                      // where items 1 and 2 stand in the state array
    std::vector<std::string> expected;  // items 1 and 2 after each row
    const char* message;                // before "（STEP="
    const char* label;
  };
  // Groups 1 and 2 are blocks 2 and 0 (with 1); supports, carriages and
  // counterweights are numbered as their tables hold them.
  const Kind kinds[] = {
      {&StepInRecord::BlockList,
       &LaunchResults::StepBlockOn,
       {2, 0},
       {"11", "10", "01"},
       "ブロックグループ番号が間違っています！",
       "ｸﾞﾙｰﾌﾟNo"},
      {&StepInRecord::FixList,
       &LaunchResults::StepFixOn,
       {0, 1},
       {"11", "10", "01"},
       "固定支点番号が間違っています！",
       "支点No"},
      {&StepInRecord::MoveList,
       &LaunchResults::StepMoveOn,
       {0, 1},
       {"01", "10", "01"},
       "移動支点番号が間違っています！",
       "支点No"},
      {&StepInRecord::WeightList,
       &LaunchResults::StepWeightOn,
       {0, 1},
       {"01", "10", "01"},
       "カウンターウェイト番号が間違っています！",
       "ｳｪｲﾄNo"},
  };
  const std::vector<std::string> lists = {"A 2", "D2 , A1", "A2, D 1"};
  // What is typed full-width: nothing, everything, the letters and commas,
  // the digits and blanks.
  const char* widths[] = {"", "AD,0123456789 ", "AD,", "0123456789 "};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.label);
    for (const char* which : widths) {
      SCOPED_TRACE(which);
      DataSet ds = Bridge();
      std::vector<StepInRecord> rows = {Row(0), Row(5), Row(5)};
      for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].*kind.list = testing::TypedFullWidth(lists[r], which);
      testing::SetStepTable(ds, rows, 10);
      ScriptedUi ui;
      ASSERT_TRUE(Make(ds, ui));
      EXPECT_TRUE(ui.boxes().empty());
      const Array2<Byte>& states = ds.*kind.states;
      for (Long s = 0; s < 3; ++s) {
        std::string shown;
        for (const Long item : kind.items) shown += states(s, item) ? '1' : '0';
        EXPECT_EQ(shown, kind.expected[static_cast<std::size_t>(s)]) << s;
      }
    }
    // Entries that are not numbers are reported as typed: full-width characters and the inner
    // blank of "2 m" are kept in the message.
    const std::pair<const char*, const char*> wrong[] = {
        {"A1,x", "x"},
        {"Ａ１，ｘ", "ｘ"},
        {"D1,2 m", "2 m"},
        {"Ａ１，Ｄ２，２ｍ", "２ｍ"},
    };
    for (const auto& [list, entry] : wrong) {
      SCOPED_TRACE(list);
      DataSet ds = Bridge();
      std::vector<StepInRecord> rows = {Row(0), Row(5), Row(5)};
      rows[2].*kind.list = list;
      testing::SetStepTable(ds, rows, 10);
      ScriptedUi ui;
      EXPECT_FALSE(Make(ds, ui));
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text,
                std::string(kind.message) + "（STEP=3," + kind.label + "=" + entry + "）");
      EXPECT_EQ(ui.boxes()[0].title, "エラー");
      EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    }
  }
}

// A 0 ends the list, so carriage 2 after it is never added, and no message is shown.
TEST(StepStates, NumberZeroEndsTheListWithoutError) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(0), Row(5, "", "", "A1,0,2")}, 10);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  EXPECT_EQ(ds.StepMoveOn(1, 0), 1);
  EXPECT_EQ(ds.StepMoveOn(1, 1), 0);
}

// The first row's feed 12 is ignored, and the second row's 3 is under the pitch, so it gives a
// single step.
TEST(StepStates, FeedOfTheFirstRowMovesNothing) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {Row(12), Row(3)}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  ASSERT_EQ(ds.StepCount, 2);
  EXPECT_EQ(ds.StepData[0].Feed, 0);
  EXPECT_EQ(ds.StepData[1].Feed, 3);
}

// An empty table still gives STEP-1 with the starting state, all blocks on.
TEST(StepStates, TableWithoutRowsHasTheStartingState) {
  DataSet ds = Bridge();
  testing::SetStepTable(ds, {}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  ASSERT_EQ(ds.StepCount, 1);
  EXPECT_EQ(ds.StepData[0].Name, "STEP-1");
  EXPECT_EQ(ds.StepBlockOn(0, 0), 1);
}

TEST(StepStates, BlockMarksLabelAndFactorTheBlocks) {
  DataSet ds = testing::MakeGirder(
      testing::MainGirderMembers({5, 5, 5, 5, 5, 5, 5}),
      {{1, 1, 5}, {2, 1, 5}, {0, 1, 5}, {2, 1, 5, 0, "G1"}, {1, 1, 5}, {1, 1, 5}, {0, 1, 5}});
  testing::SetStepTable(ds, {Row(0)}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  const char* labels[] = {"", "B1", "", "G1", "", "", ""};
  const Double starts[] = {0.5, 1.0, 0.5, 1.0, 1.0, 1.0, 0.5};
  const Double ends[] = {1.0, 1.0, 0.5, 1.0, 1.0, 0.5, 0.5};
  for (Long b = 0; b < 7; ++b) {
    EXPECT_EQ(ds.BlockMarks[b].Label, labels[b]) << b;
    EXPECT_EQ(ds.BlockMarks[b].StartFactor, starts[b]) << b;
    EXPECT_EQ(ds.BlockMarks[b].EndFactor, ends[b]) << b;
    // Each block is 5 long, so block b spans 5b to 5b+5.
    EXPECT_DOUBLE_EQ(ds.BlockMarks[b].XStart, 5.0 * b);
    EXPECT_DOUBLE_EQ(ds.BlockMarks[b].XEnd, 5.0 * b + 5);
  }
  EXPECT_EQ(ds.BlockMarks[0].Type, 1);
  EXPECT_EQ(ds.BlockMarks[2].Type, 0);
}

// Unnamed labelled blocks are numbered in order, skipping unlabelled ones, so blocks 0 and 2
// become B1 and B2.
TEST(StepStates, UnnamedMainGirderBlocksAreNumbered) {
  DataSet ds =
      testing::MakeGirder(testing::MainGirderMembers({5, 5, 5}), {{2, 1, 5}, {0, 1, 5}, {2, 1, 5}});
  testing::SetStepTable(ds, {Row(0)}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  EXPECT_EQ(ds.BlockMarks[0].Label, "B1");
  EXPECT_EQ(ds.BlockMarks[1].Label, "");
  EXPECT_EQ(ds.BlockMarks[2].Label, "B2");
}

TEST(StepStates, LabelsAndPositionsOfSupportsAndWeights) {
  DataSet ds = Bridge();
  ds.FixedSupports[1].Name = "A2橋台";
  ds.Carriages[0].Name = "台車";
  ds.CounterWeights[1].NodeNo = 1;  // node 1: the girder start
  testing::SetStepTable(ds, {Row(0)}, 5);
  ScriptedUi ui;
  ASSERT_TRUE(Make(ds, ui));
  // Unnamed fixed supports, carriages and weights get P, M and W plus their 1-based number, while
  // entered names are kept.
  EXPECT_EQ(ds.FixSupportNames[0].Name, "P1");
  EXPECT_EQ(ds.FixSupportNames[1].Name, "A2橋台");
  EXPECT_DOUBLE_EQ(ds.FixSupportNames[1].X, 20);
  EXPECT_EQ(ds.MoveSupportNames[0].Name, "台車");
  EXPECT_EQ(ds.MoveSupportNames[1].Name, "M2");
  // Nodes lie at the member ends, so node k is at 10(k-1): carriages at nodes 2 and 3 stand at 10
  // and 20, and weights at node 1 stand at 0.
  EXPECT_DOUBLE_EQ(ds.MoveSupportNames[0].X, 10);
  EXPECT_DOUBLE_EQ(ds.MoveSupportNames[1].X, 20);
  EXPECT_EQ(ds.WeightNames[0].Name, "W1");
  EXPECT_DOUBLE_EQ(ds.WeightNames[0].X, 0);
  EXPECT_DOUBLE_EQ(ds.WeightNames[1].X, 0);
}

}  // namespace
}  // namespace girvane
