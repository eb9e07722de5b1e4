/*
 * Tests CalcStepMain, which builds the launching-step model from a sample bridge and reports
 * through a ScriptedUi whose recorded message boxes the tests inspect. Successful runs are checked
 * for the output flags they reset, for a manual step table left untouched, for an automatic table
 * built before the model, and for the default stage. A parameterised suite spoils one input at a
 * time and expects exactly two error boxes: the cause, then the common failure text kFailure. The
 * last tests cover a wrong list number, which shows a plain error title, and an automatic table
 * that survives a failed model.
 */
#include "analysis/step_main.h"

#include <gtest/gtest.h>

#include <functional>

#include "analysis/step_model.h"
#include "sample_bridges.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::Row;
using testing::ScriptedUi;

// Text of the second box shown after every failed generation, whatever the cause.
constexpr const char* kFailure = "ステップの作成が失敗しました";

// Flags start set, and the expected arrays show which ones a step run resets. Every CalcDone entry
// drops to 0. OutputStatus entries 1 to 8 and the first two section and web entries become 5,
// while OutputStatus entries 0 and 9 stay 1. Only tree groups 3 and 5 are cleared. A successful
// run shows no box.
TEST(CalcStepMain, InvalidatesTheResultsThatDependOnTheSteps) {
  DataSet ds = testing::ThreeMemberBridge();
  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
  ds.OutputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  ds.SectOutputStatus = {1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  ds.TreeGroupFlag = {1, 1, 1, 1, 1, 1};
  ds.SectStructStatus = 1;
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ds.OutputStatus, (std::array<Byte, 11>{1, 5, 5, 5, 5, 5, 5, 5, 5, 1, 0}));
  EXPECT_EQ(ds.SectOutputStatus, (std::array<Byte, 3>{5, 5, 0}));
  EXPECT_EQ(ds.WebOutputStatus, (std::array<Byte, 3>{5, 5, 0}));
  EXPECT_EQ(ds.TreeGroupFlag, (std::array<Byte, 6>{1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(ds.SectStructStatus, 0);
  EXPECT_TRUE(ui.boxes().empty());
}

// In manual mode the entered rows must come back equal. The three-member sample yields three
// steps.
TEST(CalcStepMain, ManualTableIsUsedUnchanged) {
  DataSet ds = testing::ThreeMemberBridge();
  const auto rows = ds.StepInData;
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.StepInData, rows);
  EXPECT_EQ(ds.StepCount, 3);
}

// The carriage sample is in automatic mode, so a 10-row table is generated before the model is
// cut. The counts stored on the data set must equal those recomputed by ModelCountsOf.
TEST(CalcStepMain, AutomaticModeBuildsTheTableFirst) {
  DataSet ds = testing::CarriageExampleBridge();
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.StepInCount, 10);
  EXPECT_EQ(ds.StepCount, 10);  // every feed is shorter than the pitch
  EXPECT_DOUBLE_EQ(ds.StepData[9].Feed, 60);
  EXPECT_EQ(ds.StepModelCounts, ModelCountsOf(ds));
  EXPECT_EQ(ds.StepModelCounts.StepCount, 10);
  EXPECT_EQ(ds.StepModelCounts.CarriageCount, 2);
}

// With ConsiderHeight set and no stage entered, one default stage is made whose interval is 20,
// the distance back to FigStepXMin = -20. The stage array holds two records for that count of one.
TEST(CalcStepMain, StageDefaultReachesAsFarAsTheFigure) {
  DataSet ds = testing::ThreeMemberBridge();  // FigStepXMin becomes -20
  ds.ConsiderHeight = 1;
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  ASSERT_EQ(ds.StageCount, 1);
  ASSERT_EQ(ds.StageData.size(), 2u);
  EXPECT_EQ(ds.StageData[0], (StageRecord{20, 0, 0, 0, 0, 0}));

  // An entered two-stage table is kept as is while heights are considered.
  testing::SetStage(ds, {5, 5}, {0.01, 0.02});
  const auto stage = ds.StageData;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.StageCount, 2);
  EXPECT_EQ(ds.StageData, stage);

  ds.ConsiderHeight = 0;  // an entered stage is replaced
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.StageCount, 1);
  EXPECT_EQ(ds.StageData[0].Interval, 20);
}

// The two cases show how the interval follows the figure: FigStepXMin -30 gives 30, and 10, which
// lies right of zero, gives 0 rather than a negative interval.
TEST(SetStageDefault, IntervalFromTheFigureRange) {
  DataSet ds;
  ds.FigStepXMin = -30;
  SetStageDefault(ds);
  EXPECT_EQ(ds.StageCount, 1);
  EXPECT_EQ(ds.StageData[0].Interval, 30);
  ds.FigStepXMin = 10;
  SetStageDefault(ds);
  EXPECT_EQ(ds.StageData[0].Interval, 0);
}

// name becomes the instance suffix, spoil edits a valid three-member bridge into the failing
// input, and cause is the expected first box.
struct FailureCase {
  const char* name;
  std::function<void(DataSet&)> spoil;
  const char* cause;  // first message, title "計算エラー"
};

class StepGenerationFailure : public ::testing::TestWithParam<FailureCase> {};

// Each spoiled input must fail with exactly two boxes, both titled as a calculation error with the
// error icon. CalcDone[0] must stay 0.
TEST_P(StepGenerationFailure, NamesTheCauseAndFails) {
  DataSet ds = testing::ThreeMemberBridge();
  GetParam().spoil(ds);
  ScriptedUi ui;
  EXPECT_FALSE(CalcStepMain(ds, ui));
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, GetParam().cause);
  EXPECT_EQ(boxes[0].title, "計算エラー");
  EXPECT_EQ(boxes[0].icon, Icon::Error);
  EXPECT_EQ(boxes[1].text, kFailure);
  EXPECT_EQ(boxes[1].title, "計算エラー");
  EXPECT_EQ(boxes[1].icon, Icon::Error);
  EXPECT_EQ(ds.CalcDone[0], 0);
}

// The final lambda names each instance after FailureCase::name. Member and support numbers in the
// messages are 1-based: MainGirderFirst 1 to Last 3 reads as members 2 to 4 of 3.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StepGenerationFailure,
    ::testing::Values(
        FailureCase{"PitchZero", [](DataSet& ds) { ds.StepPitch = 0; },
                    "ステップ間隔に０以下が設定されています！"},
        FailureCase{"PitchNegativeInAutomaticMode",
                    [](DataSet& ds) { testing::SetAutoSteps(ds, 20, 10, -1); },
                    "ステップ間隔に０以下が設定されています！"},
        FailureCase{"TinyPitch", [](DataSet& ds) { ds.StepPitch = 1e-4; },
                    "ステップ数が32767を超えます！ステップ間隔を見直して下さい。"},
        FailureCase{"MemberWithoutLength", [](DataSet& ds) { ds.Members[1].Length = 0; },
                    "部材長に０以下が入力されています！（部材No=2）"},
        FailureCase{"BlockWithoutLength",
                    [](DataSet& ds) {
                      ds.Blocks[2].Length = 0;
                      testing::DeriveInput(ds);
                    },
                    "ブロック長に０以下が入力されています！（ブロックNo=3）"},
        FailureCase{"LastBlockPastTheMembers", [](DataSet& ds) { ds.Blocks[2].Length = 10.5; },
                    "ブロック長の合計が部材長の合計を超えています！"},
        FailureCase{"BlocksShort", [](DataSet& ds) { ds.Blocks[2].Length = 9.5; },
                    "ブロック長の合計が部材長の合計より短くなっています！"},
        FailureCase{"NoBlocks", [](DataSet& ds) { ds.BlockCount = 0; },
                    "ブロックが設定されていません！"},
        FailureCase{"NoMembers",
                    [](DataSet& ds) {
                      // Both the count and the total length are cleared, so the case reaches the
                      // no-members check.
                      ds.MemberCount = 0;
                      ds.MemberTotalLength = 0;
                    },
                    "部材が設定されていません！"},
        FailureCase{"CarriageBeyondTheGirder", [](DataSet& ds) { testing::AddCarriage(ds, 5); },
                    "移動支点の格点番号が間違っています！（支点No=1,格点No=5）"},
        FailureCase{"CarriageBeyondTheGirderInAutomaticMode",
                    [](DataSet& ds) {
                      // The first carriage is valid, so the message must name support 2 at node 9,
                      // in automatic mode too.
                      testing::AddCarriage(ds, 1);
                      testing::AddCarriage(ds, 9);
                      testing::SetAutoSteps(ds, 20, 10);
                    },
                    "移動支点の格点番号が間違っています！（支点No=2,格点No=9）"},
        FailureCase{"MainGirderRangePastTheLastMember",
                    [](DataSet& ds) {
                      ds.MainGirderFirst = 1;
                      ds.MainGirderLast = 3;
                    },
                    "主桁の部材範囲が間違っています！（部材No=2～4,部材数=3）"},
        FailureCase{"MainGirderRangeBeforeTheFirstMember",
                    [](DataSet& ds) {
                      // Zero-based -1..0 is shown as 0..1, which lies before member 1.
                      ds.MainGirderFirst = -1;
                      ds.MainGirderLast = 0;
                    },
                    "主桁の部材範囲が間違っています！（部材No=0～1,部材数=3）"},
        FailureCase{"MainGirderRangeFarPastTheMembers",
                    [](DataSet& ds) {
                      // Near the int limit, the message must show 2147483601 to 2147483648, so the
                      // 1-based display must not wrap.
                      ds.MainGirderFirst = 2147483600;
                      ds.MainGirderLast = 2147483647;
                    },
                    "主桁の部材範囲が間違っています！（部材No=2147483601～2147483648,部材数=3）"},
        FailureCase{"CarriageAtNodeZero", [](DataSet& ds) { testing::AddCarriage(ds, 0); },
                    "移動支点の格点番号が間違っています！（支点No=1,格点No=0）"},
        FailureCase{"CarriageAtANegativeNode",
                    [](DataSet& ds) {
                      // Only the second carriage is wrong, so its number 2 and node -5 must be
                      // reported.
                      testing::AddCarriage(ds, 2);
                      testing::AddCarriage(ds, -5);
                    },
                    "移動支点の格点番号が間違っています！（支点No=2,格点No=-5）"},
        FailureCase{"CarriageAtNodeZeroInAutomaticMode",
                    [](DataSet& ds) {
                      testing::AddCarriage(ds, 0);
                      testing::SetAutoSteps(ds, 20, 10);
                    },
                    "移動支点の格点番号が間違っています！（支点No=1,格点No=0）"},
        FailureCase{"CounterweightAtNodeZero",
                    [](DataSet& ds) { testing::AddCounterWeight(ds, 0, 10); },
                    "カウンターウェイトの格点番号が間違っています！（ｳｪｲﾄNo=1,格点No=0）"},
        FailureCase{"CounterweightAtANegativeNode",
                    [](DataSet& ds) { testing::AddCounterWeight(ds, -5, 10); },
                    "カウンターウェイトの格点番号が間違っています！（ｳｪｲﾄNo=1,格点No=-5）"},
        FailureCase{"CounterweightBeyondTheGirder",
                    [](DataSet& ds) { testing::AddCounterWeight(ds, 5, 10); },
                    "カウンターウェイトの格点番号が間違っています！（ｳｪｲﾄNo=1,格点No=5）"},
        FailureCase{"CountsTheTablesDoNotHold", [](DataSet& ds) { ds.SupportCount = 7; },
                    "入力データの件数と内容が一致しません！入力データを確認して下さい。"},
        FailureCase{"StepWithoutBlocks", [](DataSet& ds) { ds.StepInData[2].BlockList = "D1"; },
                    "桁のないステップがあります！（STEP-3）"},
        FailureCase{"BlocksApart",
                    [](DataSet& ds) {
                      // The second block joins group 2, and row 2 then deletes group 2, which
                      // leaves the girder of step 2 split in two.
                      ds.Blocks[1].Group = 2;
                      testing::DeriveInput(ds);
                      ds.StepInData[1].BlockList = "D2";
                    },
                    "桁が途中で途切れているステップがあります！（STEP-2）"}),
    [](const auto& info) { return info.param.name; });

// A fixed-support number beyond the table stops with a box titled plainly as an error, not a
// calculation error, followed by the usual failure box.
TEST(CalcStepMain, WrongListNumberShowsItsMessageThenTheFailure) {
  DataSet ds = testing::ThreeMemberBridge();
  ds.StepInData[1].FixList = "A3";
  ScriptedUi ui;
  EXPECT_FALSE(CalcStepMain(ds, ui));
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "固定支点番号が間違っています！（STEP=2,支点No=3）");
  EXPECT_EQ(boxes[0].title, "エラー");
  EXPECT_EQ(boxes[1].text, kFailure);
}

// The 10-row table generated in automatic mode stays in place even though a 21 m block makes the
// model fail.
TEST(CalcStepMain, AutomaticTableStaysWhenTheModelFails) {
  DataSet ds = testing::CarriageExampleBridge();
  ds.Blocks[2].Length = 21;
  ScriptedUi ui;
  EXPECT_FALSE(CalcStepMain(ds, ui));
  EXPECT_EQ(ds.StepInCount, 10);
}

}  // namespace
}  // namespace girvane
