/*
 * Drives each calculation command through a ShellContext of fakes, starting from a small
 * plate-girder bridge. ScriptedUi supplies the queued answers to questions and records boxes,
 * status texts and the busy pointer. ScriptedHost records the close, refresh, show and dialog
 * calls, and FakeProjectFiles records file writes. The fixture's helpers chain steps, forces,
 * section checks and the web check, queuing each command's answer before calling it. Tests then
 * compare the statuses, results, boxes and host calls the command leaves. Later tests cover step
 * lists typed full-width or with stray parts, and a save, close and open round trip on disk.
 */
#include "app/calc_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/check_length.h"
#include "analysis/step_lists.h"
#include "app/disk_project_files.h"
#include "app/input/section_conditions_input.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "core/app/fake_project_files.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "draw/text_metrics.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "page_lines.h"
#include "report/web_detail_pages.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"
#include "typed_full_width.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;
using testing::UiEvent;
using Kind = UiEvent::Kind;

// Compared exactly, including the CRLF between its two sentences.
const std::string kStepQuestion =
    "ステップ計算を行います。\r\n現在の設定をファイルに保存しますか？";
// The refusal shown when a command finds earlier results made for other counts than the input now
// holds.
const std::string kStale = "入力データが変更されています。前の計算からやり直して下さい！";

// A plate girder of four 10 m main-girder members, a 5 m connection and a
// 5 m launching nose, on piers 20 m apart and launched twice by 10 m, with
// its section conditions and dimensions entered and confirmed.
DataSet SampleBridge() {
  std::vector<testing::MemberSpec> members;
  // The first field is the member kind: 2 for the main girder, 1 for the connection and 0 for the
  // nose. The second is the length in metres.
  for (int i = 0; i < 4; ++i) members.push_back({2, 10, 0.08, 20.0});
  members.push_back({1, 5, 0.02, 6.0});
  members.push_back({0, 5, 0.01, 3.0});
  DataSet ds = testing::MakeGirder(members);
  ds.WeightPerMember = 1;
  // Run after the members and before the supports and step table are set.
  testing::DeriveInput(ds);
  testing::SetFixedSupports(ds, {0, 20, 40, 60});
  ds.StepStart = 50;
  // Rows of feed 0, 10 and 10: a start position and then two launches of 10 m.
  testing::SetStepTable(ds, {testing::Row(0), testing::Row(10), testing::Row(10)});
  ds.BridgeType = 1;
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  // Each main-girder member gets two stiffener panels, 4 m and the rest of its length. For a 10 m
  // member that is 4 m and 6 m, summing to the member length.
  for (Long k = 0; k <= ds.MainGirderLast - ds.MainGirderFirst; ++k) {
    StiffPanelRecord& panels = ds.StiffPanels[static_cast<std::size_t>(k)];
    panels.PanelCount = 2;
    panels.Widths = {};
    panels.Widths[0] = 4;
    panels.Widths[1] = ds.Members[static_cast<std::size_t>(ds.MainGirderFirst + k)].Length - 4;
  }
  // Rows 0 and 1 and the first 2 × SectionCount columns are filled; row 2 and the last column keep
  // their default records.
  ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
  for (std::size_t r = 0; r < 2 * static_cast<std::size_t>(ds.SectionCount); ++r)
    ds.SectCheckData(0, r) = ds.SectCheckData(1, r) = testing::PlateGirderRow();
  // Items 0 and 2 are confirmed; these are the ones the section check examines for BridgeType 1,
  // as the dimension cases below show. Items 1 and 3 may stay at 4 because that type never looks
  // at them.
  ds.SectInputStatus[0] = 1;
  ds.SectInputStatus[1] = 4;
  ds.SectInputStatus[2] = 1;
  ds.SectInputStatus[3] = 4;
  return ds;
}

class CalcCommands : public ::testing::Test {
 protected:
  // ctx holds references to these members, so assigning a new bridge to ds keeps ctx valid for
  // every test.
  void SetUp() override { ds = SampleBridge(); }

  // Clears only what was recorded. Queued answers and the data set stay, so a later check counts
  // just the next command's boxes and calls.
  void Forget() {
    ui.events.clear();
    host.calls.clear();
    files.calls.clear();
  }

  // Steps without saving, then forces, both confirmed.
  void RunSteps() {
    // No to the save question: the steps are made without writing any file.
    ui.answers.push_back(Answer::No);
    CalcStepCommand(ctx);
    // An ASSERT inside a helper ends only the helper; the calling test goes on after a failure
    // here.
    ASSERT_EQ(ds.CalcDone[0], 1) << Boxes();
  }
  void RunForces() {
    ui.answers.push_back(Answer::Yes);
    CalcForceCommand(ctx);
    ASSERT_EQ(ds.CalcDone[1], 1) << Boxes();
  }
  void RunSectCheck(Byte state) {
    ui.answers.push_back(Answer::Yes);
    CalcSectCheckCommand(ctx, state);
    // CalcDone index 2 marks the check before reinforcement and index 3 the check after.
    ASSERT_EQ(ds.CalcDone[2 + state], 1) << Boxes();
  }
  // Steps, forces, the section check and the web check before
  // reinforcement, its panel table built by the command.
  void RunUpToTheWebCheck() {
    RunSteps();
    RunForces();
    RunSectCheck(0);
    // A reaction factor above 0 and confirmed basic conditions, so the web check passes its
    // refusals.
    ds.UnevenFactorR = 1.0;
    ds.WebInputStatus[0] = 1;
    ui.answers.push_back(Answer::Yes);
    RunCalcCommand(ctx, CalcCommand::WebCheck);
    // CalcDone index 4 marks the web check before reinforcement.
    ASSERT_EQ(ds.CalcDone[4], 1) << Boxes();
  }

  std::string Boxes() const {
    std::string out;
    // Lists every box as title and text, printed when an assertion on boxes fails.
    for (const UiEvent& e : ui.boxes()) out += e.title + ": " + e.text + "\n";
    return out;
  }

  // Exactly one box: an error message with this text and title.
  void ExpectOneError(const std::string& text, const std::string& title) const {
    ExpectErrorLast(1, text, title);
  }

  // Exactly `count` boxes, the last an error message with this text and
  // title: what a command shows when it stops after its question.
  void ExpectErrorLast(std::size_t count, const std::string& text, const std::string& title) const {
    // Counts only message and question boxes, not status or busy events.
    const auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), count) << Boxes();
    EXPECT_EQ(boxes.back().kind, Kind::Message);
    EXPECT_EQ(boxes.back().text, text);
    EXPECT_EQ(boxes.back().title, title);
    EXPECT_EQ(boxes.back().icon, Icon::Error);
  }

  // Every question of these commands uses the title 確認 and the question icon.
  void ExpectQuestion(const UiEvent& box, const std::string& text) const {
    EXPECT_EQ(box.kind, Kind::Ask);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, "確認");
    EXPECT_EQ(box.icon, Icon::Question);
  }

  // A command that ran to its end: the child windows closed, the tree and
  // menus refreshed, its first result window shown, its completion text the
  // one status text, and the hourglass gone; the refresh enabled the next
  // command's key and the new results' menu item, when named.
  void ExpectCompleted(const std::string& window, const std::string& doneText,
                       const std::string& nextKey = "", const std::string& resultItem = "") const {
    // Exact order: the child windows close first, then the tree and menus refresh, then the result
    // window opens. An extra call or another order fails here.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh", "show:" + window}));
    // Exactly one status text, so a command that writes its completion twice or leaves an older
    // text fails.
    EXPECT_EQ(Statuses(), std::vector<std::string>{doneText});
    EXPECT_FALSE(ui.busyNow());
    if (!nextKey.empty()) {
      EXPECT_TRUE(shell.commands.key(nextKey)) << nextKey;
    }
    if (!resultItem.empty()) {
      EXPECT_TRUE(shell.commands.menu(resultItem)) << resultItem;
    }
  }

  // Unlike busyNow, this reports a busy pointer shown at any time during the run, even if it was
  // cleared later.
  bool BusyShown() const {
    for (const UiEvent& e : ui.events)
      if (e.kind == Kind::Busy) return true;
    return false;
  }

  std::vector<std::string> Statuses() const {
    std::vector<std::string> out;
    for (const UiEvent& e : ui.events)
      if (e.kind == Kind::Status) out.push_back(e.text);
    return out;
  }

  // Returns only the status part of ds, so comparisons with it ignore results.
  const StatusTable& Status() const { return ds; }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
};

// ---- Step generation ---------------------------------------------------------

TEST_F(CalcCommands, StepsGenerateAndShowTheStepFigure) {
  // Index 0 is set to show it is kept. Index 9 is set to show the new steps take it away.
  ds.OutputStatus[0] = 1;
  ds.OutputStatus[9] = 1;  // from an earlier run: the steps make it unavailable
  ui.answers.push_back(Answer::No);
  CalcStepCommand(ctx);

  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 1u) << Boxes();
  ExpectQuestion(boxes[0], kStepQuestion);
  EXPECT_EQ(boxes[0].buttons, Buttons::YesNoCancel);
  // Answering No must not write the project.
  EXPECT_TRUE(files.calls.empty());

  EXPECT_GT(ds.StepCount, 0);
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 0, 0, 0, 0, 0, 0}));
  // Index 0 is kept, indexes 1 and 8 become available, indexes 2–7 and 9 become 5, and index 10
  // stays 0.
  EXPECT_EQ(ds.OutputStatus, (std::array<Byte, 11>{1, 1, 5, 5, 5, 5, 5, 5, 1, 5, 0}));
  EXPECT_EQ(ds.SectOutputStatus[0], 5);
  EXPECT_EQ(ds.WebOutputStatus[1], 5);
  EXPECT_EQ(ds.TreeGroupFlag[1], 1);
  EXPECT_EQ(app.StepFigPage, 1);
  EXPECT_EQ(app.OutputFormOpen[1], 1);
  ExpectCompleted("frmOutFigStep", "ステップ計算完了", "FORCE", "mnuOutFigStep");
  EXPECT_FALSE(shell.commands.key("SECT0"));
  EXPECT_TRUE(shell.commands.menu("mnuOutTabTurn"));
  EXPECT_FALSE(shell.commands.menu("mnuOutFigSectForce"));
}

// spoil breaks the lengths. sectCode and blockCode are what CheckLength must then return, and text
// is the one box expected.
struct LengthCase {
  const char* name;
  std::function<void(DataSet&)> spoil;
  Byte sectCode;
  Byte blockCode;
  const char* text;
};

class StepLengthCheck : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StepLengthCheck, RefusesBeforeAnyInputIsExamined) {
  const LengthCase& c = GetParam();
  DataSet ds = SampleBridge();
  // A status that would stop the command with its own input message. The length message must come
  // before it.
  ds.InputStatus[1] = 2;  // would be the next message
  c.spoil(ds);
  Byte sectCode = 0, blockCode = 0;
  // CheckLength is called directly first, to confirm the spoiled bridge yields the codes this case
  // names.
  CheckLength(ds, sectCode, blockCode);
  ASSERT_EQ(sectCode, c.sectCode);
  ASSERT_EQ(blockCode, c.blockCode);
  const StatusTable before = ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  CalcStepCommand(ctx);

  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.text);
  EXPECT_EQ(boxes[0].title, "入力エラー");
  EXPECT_EQ(boxes[0].icon, Icon::Error);
  EXPECT_EQ(static_cast<const StatusTable&>(ds), before);
  // The windows are closed and the tree refreshed, but no result window is shown.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
}

void ShiftFirstKindRun(std::vector<SectionRecord>& records) {
  // Makes the first section record a kind that no longer matches the members at the same position.
  records[0].Kind = 1;  // the first run of the sections now ends after one record
}

// Code 1 is a run mismatch and code 2 a total-length mismatch. When both the sections and the
// blocks are wrong, the two messages are joined by CRLF with the section first.
INSTANTIATE_TEST_SUITE_P(
    Codes, StepLengthCheck,
    ::testing::Values(
        LengthCase{"SectionRuns", [](DataSet& d) { ShiftFirstKindRun(d.Sections); }, 1, 0,
                   "部材の種別と断面の種別の位置が違います！"},
        LengthCase{"BlockRuns", [](DataSet& d) { d.Blocks[0].Kind = 0; }, 0, 1,
                   "部材の種別とブロックの種別の位置が違います！"},
        LengthCase{"BothRuns",
                   [](DataSet& d) {
                     ShiftFirstKindRun(d.Sections);
                     d.Blocks[0].Kind = 0;
                   },
                   1, 1,
                   "部材の種別と断面の種別の位置が違います！\r\n"
                   "部材の種別とブロックの種別の位置が違います！"},
        LengthCase{"SectionTotal", [](DataSet& d) { d.SectionTotalLength += 0.5; }, 2, 0,
                   "部材全長と断面全長が違います！"},
        LengthCase{"BlockTotal", [](DataSet& d) { d.BlockTotalLength -= 0.5; }, 0, 2,
                   "部材全長とブロック全長が違います！"},
        LengthCase{"BothTotals",
                   [](DataSet& d) {
                     d.SectionTotalLength += 0.5;
                     d.BlockTotalLength += 0.5;
                   },
                   2, 2, "部材全長と断面全長が違います！\r\n部材全長とブロック全長が違います！"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InputCase {
  std::size_t index;
  const char* text;
};

// Each of the ten inputs is tried with statuses 2 and 4; both stop the command with that input's
// message before any question.
TEST_F(CalcCommands, AnUnconfirmedInputStopsWithItsOwnMessage) {
  const InputCase cases[] = {
      {0, "○基本条件の入力は必須です。確認お願いします！"},
      {1, "○部材の入力は必須です。確認お願いします！"},
      {2, "○固定支点の入力は必須です。確認お願いします！"},
      {3, "△ステージの入力は必要がない場合でも一度は確認お願いします！"},
      {4, "○断面長の入力は必須です。確認お願いします！"},
      {5, "○ブロックの入力は必須です。確認お願いします！"},
      {6, "○補剛材の入力は必須です。確認お願いします！"},
      {7, "△移動台車の入力は必要がない場合でも一度は確認お願いします！"},
      {8, "△カウンターウェイトの入力は必要外ない場合でも一度は確認お願いします！"},
      {9, "○ステップの入力は必須です。確認お願いします！"},
  };
  for (const InputCase& c : cases) {
    for (Byte status : {Byte{2}, Byte{4}}) {
      ds = SampleBridge();
      // Every other input is in a passing state (1 or 3), so only the index under test can stop
      // the command.
      ds.InputStatus = {1, 3, 1, 3, 1, 1, 3, 1, 3, 1, 0};
      ds.InputStatus[c.index] = status;
      // Clears the previous iteration's boxes, so ExpectOneError sees this run alone.
      Forget();
      const StatusTable before = ds;
      CalcStepCommand(ctx);
      ExpectOneError(c.text, "入力の確認");
      EXPECT_EQ(Status(), before) << c.index;
      EXPECT_FALSE(BusyShown());
    }
  }
}

// Inputs 1 and 3 are both unconfirmed; only the lower index is reported.
TEST_F(CalcCommands, OnlyTheFirstUnconfirmedInputIsReported) {
  ds.InputStatus[1] = 2;
  ds.InputStatus[3] = 4;
  CalcStepCommand(ctx);
  ExpectOneError("○部材の入力は必須です。確認お願いします！", "入力の確認");
}

TEST_F(CalcCommands, StatusesZeroOneThreeAndFivePassToTheQuestion) {
  // Statuses 0, 1, 3 and 5 pass. Cancel then ends the command at its question, so the question is
  // the one box.
  ds.InputStatus = {0, 1, 3, 5, 1, 3, 5, 0, 5, 1, 0};
  ui.answers.push_back(Answer::Cancel);
  CalcStepCommand(ctx);
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 1u) << Boxes();
  ExpectQuestion(boxes[0], kStepQuestion);
}

// Cancel leaves the earlier steps and forces and their statuses untouched, shows no busy pointer
// and writes nothing.
TEST_F(CalcCommands, CancellingTheSaveQuestionChangesNothing) {
  RunSteps();
  RunForces();
  Forget();
  const StatusTable before = ds;
  const Long steps = ds.StepCount;
  ui.answers.push_back(Answer::Cancel);
  CalcStepCommand(ctx);
  EXPECT_EQ(Status(), before);
  EXPECT_EQ(ds.StepCount, steps);
  EXPECT_FALSE(BusyShown());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_TRUE(files.calls.empty());
}

// With a named project, Yes writes the data file before the steps are made. The copy written
// therefore still has CalcDone[0] = 0, while ds has 1 afterwards.
TEST_F(CalcCommands, YesSavesFirstAndGeneratesEvenWhenTheSaveFails) {
  app.DataFileNamed = 1;
  app.DataFilePath = "/p/bridge.gsv";
  ui.answers.push_back(Answer::Yes);
  CalcStepCommand(ctx);
  ASSERT_FALSE(files.calls.empty());
  EXPECT_EQ(files.calls[0], "writeData:/p/bridge.gsv");
  // The project was saved as it stood before the steps were made.
  EXPECT_EQ(files.dataFiles.at("/p/bridge.gsv").CalcDone[0], 0);
  EXPECT_EQ(ds.CalcDone[0], 1);

  ds = SampleBridge();
  Forget();
  // A disk-full write error does not stop the generation; the steps are still made and completed.
  files.dataWriteError = FileError{ErrorCode::DiskFull};
  ui.answers.push_back(Answer::Yes);
  CalcStepCommand(ctx);
  EXPECT_EQ(ds.CalcDone[0], 1);
  EXPECT_EQ(ui.lastStatus(), "ステップ計算完了");
}

// StepPitch 0 fails the generation after steps and forces were done. The command still clears
// every result: CalcDone all 0 and output statuses 1–9 at 5.
TEST_F(CalcCommands, AFailedGenerationReportsAfterTheCauseAndKeepsTheInvalidation) {
  RunSteps();
  RunForces();
  Forget();
  ds.StepPitch = 0;
  ui.answers.push_back(Answer::No);
  CalcStepCommand(ctx);

  const auto boxes = ui.boxes();
  // Four boxes: the save question, the cause from the generation, the generation's own failure,
  // and the command's message.
  ASSERT_EQ(boxes.size(), 4u) << Boxes();
  EXPECT_EQ(boxes[1].text, "ステップ間隔に０以下が設定されています！");
  EXPECT_EQ(boxes[2].text, "ステップの作成が失敗しました");
  ExpectErrorLast(4u, "ステップの計算が失敗しました！", "ステップ計算エラー");
  // The pointer is normal again before the command's own message; then the
  // status bar says the run failed.
  ASSERT_GE(ui.events.size(), 2u);
  // The second-to-last event is the command's message and the last is the status. busyNow being
  // false shows the pointer was reset before them.
  EXPECT_EQ(ui.events[ui.events.size() - 2].kind, Kind::Message);
  EXPECT_EQ(ui.events.back().kind, Kind::Status);
  EXPECT_FALSE(ui.busyNow());

  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{}));
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(ds.OutputStatus[i], 5) << i;
  EXPECT_EQ(ds.SectOutputStatus[0], 5);
  EXPECT_EQ(app.StepFigPage, 0);
  // The tree and the menus show the invalidation at once; no window opened.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(shell.commands.key("FORCE"));
  EXPECT_FALSE(shell.commands.menu("mnuOutFigStep"));
  EXPECT_FALSE(shell.commands.menu("mnuOutFigSectForce"));
  // The status bar no longer offers the completion of an earlier run.
  EXPECT_EQ(Statuses(), std::vector<std::string>{StepFailedText});
}

TEST_F(CalcCommands, AnEndangeredStabilityWarnsAndStillShowsTheSteps) {
  // A required safety factor of 1e6 cannot be met, so the stability is reported as endangered but
  // the steps are still kept and shown.
  ds.TurnSafetyFactor = 1e6;
  ui.answers.push_back(Answer::No);
  CalcStepCommand(ctx);
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();
  EXPECT_EQ(boxes[1].title, "ステップ計算エラー（転倒安定：危険）");
  EXPECT_EQ(boxes[1].icon, Icon::Error);
  EXPECT_FALSE(boxes[1].text.empty());
  EXPECT_NE(boxes[1].text.front(), '0');  // the code character is not shown
  EXPECT_EQ(ds.OutputStatus[8], 1);
  EXPECT_EQ(ds.TreeGroupFlag[1], 1);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh", "show:frmOutFigStep"}));
  EXPECT_EQ(ui.lastStatus(), "ステップ計算完了");
}

// With one pier the stability check reports impossible. The steps stay calculated but the figure
// group is not enabled and no window opens, while the forces key is still enabled.
TEST_F(CalcCommands, AnImpossibleStabilityKeepsTheStepsWithoutTheFigure) {
  // One pier alone cannot hold the girder in any step.
  testing::SetFixedSupports(ds, {30});
  testing::DeriveInput(ds);
  // An earlier status text, so the test can see the command replaces it.
  ui.status("前の表示");
  ui.answers.push_back(Answer::No);
  CalcStepCommand(ctx);
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();
  EXPECT_EQ(boxes[1].title, "ステップ計算エラー（転倒安定：不可）");
  EXPECT_NE(boxes[1].text.find("支点が２個以上ありません！"), std::string::npos) << boxes[1].text;
  EXPECT_NE(boxes[1].text.front(), '1');
  EXPECT_FALSE(ui.busyNow());

  EXPECT_EQ(ds.CalcDone[0], 1);
  EXPECT_EQ(ds.OutputStatus[1], 1);
  EXPECT_EQ(ds.OutputStatus[8], 1);
  EXPECT_EQ(ds.TreeGroupFlag[1], 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_EQ(ui.lastStatus(), StepTurnImpossibleText);
  EXPECT_TRUE(shell.commands.key("FORCE"));
}

// With the input window refusing to close, both commands stop at the close with no box.
// CalcDone[0] is set by hand so the forces command gets past its steps precondition to the close.
TEST_F(CalcCommands, ARefusedInputWindowStopsTheCommand) {
  host.refuseClose = true;
  CalcStepCommand(ctx);
  // Queued for the forces question, which is never reached because the close is refused.
  ui.answers.push_back(Answer::Yes);
  ds.CalcDone[0] = 1;
  CalcForceCommand(ctx);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh", "close", "refresh"}));
}

// ---- Section forces -----------------------------------------------------------

TEST_F(CalcCommands, ForcesNeedTheSteps) {
  // The steps precondition is tested before the windows close, so only a refresh is recorded and
  // no status changes.
  const StatusTable before = ds;
  CalcForceCommand(ctx);
  ExpectOneError("ステップの計算が終了していません！", "計算エラー");
  EXPECT_EQ(host.calls, std::vector<std::string>{"refresh"});  // no window was closed
  EXPECT_EQ(Status(), before);
}

TEST_F(CalcCommands, DecliningTheForcesChangesNothing) {
  RunSteps();
  Forget();
  const StatusTable before = ds;
  ui.answers.push_back(Answer::No);
  CalcForceCommand(ctx);
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  ExpectQuestion(boxes[0], "断面力の計算を行いますか");
  EXPECT_EQ(boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(Status(), before);
  EXPECT_FALSE(BusyShown());
}

// Only the question box is shown on success. Output statuses 1–9 become available, index 0 keeps
// its value and index 10 stays 0.
TEST_F(CalcCommands, ForcesMakeEveryLaunchingResultAvailable) {
  RunSteps();
  Forget();
  ui.answers.push_back(Answer::Yes);
  CalcForceCommand(ctx);
  ASSERT_EQ(ui.boxes().size(), 1u) << Boxes();
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ds.OutputStatus,
            (std::array<Byte, 11>{ds.OutputStatus[0], 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(ds.TreeGroupFlag[1], 1);
  // One envelope row per section plus one.
  EXPECT_EQ(ds.MaxForceSect.rows(), static_cast<std::size_t>(ds.SectionCount) + 1);
  EXPECT_EQ(app.OutputFormOpen[2], 1);
  ExpectCompleted("frmOutFigForce", "断面力計算完了", "SECT0", "mnuOutTabMaxSect");
}

// Step index 1 with no supports fails the forces; the message names it one-based as STEP-2. Forces
// and the section check done earlier are cleared, leaving only CalcDone[0].
TEST_F(CalcCommands, AnUnsolvableStepFailsTheForcesAndSetsNoResult) {
  RunSteps();
  RunForces();
  RunSectCheck(0);
  Forget();
  // The girder of the second step has lost every support.
  ds.StepSupportCounts[1] = 0;
  ui.answers.push_back(Answer::Yes);
  CalcForceCommand(ctx);

  ExpectErrorLast(2u, "断面力の計算が失敗しました！（STEP-2）", "断面力計算エラー");
  EXPECT_FALSE(ui.busyNow());
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 0, 0, 0, 0, 0, 0}));
  for (std::size_t i : {2u, 3u, 4u, 5u, 6u, 7u, 9u}) EXPECT_EQ(ds.OutputStatus[i], 5) << i;
  // Index 8 comes from the step generation, so it stays available when the forces fail.
  EXPECT_EQ(ds.OutputStatus[8], 1);  // the step generation's table stays
  EXPECT_EQ(ds.SectOutputStatus[0], 5);
  EXPECT_EQ(ds.SectOutputStatus[1], 5);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(shell.commands.menu("mnuOutFigSectForce"));
  EXPECT_FALSE(shell.commands.key("SECT0"));
  EXPECT_EQ(Statuses(), std::vector<std::string>{ForceFailedText});
}

// With no sections the envelope stage fails after the per-step parts. Outputs 2–6 stay available
// while 7 and 9 and CalcDone[1] are cleared, and the menus reflect both at once.
TEST_F(CalcCommands, FailedEnvelopesKeepThePartsThatRan) {
  RunSteps();
  Forget();
  // Without sections there is nothing to collect the envelopes at.
  ds.SectionCount = 0;
  ui.answers.push_back(Answer::Yes);
  CalcForceCommand(ctx);

  ExpectErrorLast(2u, "最大断面力の集計計算が失敗しました！", "断面力計算エラー");
  for (std::size_t i : {2u, 3u, 4u, 5u, 6u}) EXPECT_EQ(ds.OutputStatus[i], 1) << i;
  EXPECT_EQ(ds.OutputStatus[7], 5);
  EXPECT_EQ(ds.OutputStatus[9], 5);
  EXPECT_EQ(ds.CalcDone[1], 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(ui.busyNow());
  // The menus show at once what ran and what did not.
  EXPECT_TRUE(shell.commands.menu("mnuOutFigSectForce"));
  EXPECT_TRUE(shell.commands.menu("mnuOutTabTip"));
  EXPECT_FALSE(shell.commands.menu("mnuOutTabMaxSect"));
  EXPECT_FALSE(shell.commands.key("SECT0"));
}

// A calculation whose earlier results were made for other counts than the
// input holds now is refused after its question, and changes nothing.
TEST_F(CalcCommands, CalculationsOnResultsOfOtherCountsAreRefused) {
  struct Case {
    const char* what;
    void (*edit)(DataSet&);
    void (*run)(ShellContext&);
  };
  // Each edit lowers a count after the earlier results were made, so the results no longer fit the
  // input.
  const Case cases[] = {
      {"forces on steps made with one carriage more", [](DataSet& d) { d.CarriageCount -= 1; },
       [](ShellContext& c) { CalcForceCommand(c); }},
      {"section check on envelopes made with one section more",
       [](DataSet& d) { d.SectionCount -= 1; },
       [](ShellContext& c) { CalcSectCheckCommand(c, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ds = SampleBridge();
    RunSteps();
    RunForces();
    Forget();
    c.edit(ds);
    const StatusTable before = ds;
    ui.answers.push_back(Answer::Yes);
    c.run(ctx);
    // Two boxes: the question answered Yes, then the refusal. Neither a status nor a busy pointer
    // changes.
    ExpectErrorLast(2, kStale, "計算エラー");
    EXPECT_EQ(ui.boxes()[0].kind, Kind::Ask);
    EXPECT_EQ(Status(), before);
    EXPECT_FALSE(BusyShown());
  }
}

// ---- Section check -------------------------------------------------------------

TEST_F(CalcCommands, SectionChecksNeedTheirStage) {
  CalcSectCheckCommand(ctx, 0);
  ExpectOneError("断面力の計算が終了していません！", "計算エラー");
  Forget();
  // Forces marked done so the check after reinforcement reaches its own precondition, the check
  // before reinforcement.
  ds.CalcDone[1] = 1;
  CalcSectCheckCommand(ctx, 1);
  ExpectOneError("補強前の計算が終了していません！", "計算エラー");
  EXPECT_EQ(host.calls, std::vector<std::string>{"refresh"});  // no window was closed
}

TEST_F(CalcCommands, SectionChecksNeedConfirmedConditionsAndDimensions) {
  struct Case {
    Byte bridgeType;
    std::size_t item;
    Byte status;
    const char* text;
  };
  // BridgeType selects the dimensions item: 0 uses item 1, 1 uses item 2 and 2 uses item 3, and
  // item 0 is checked for each. Status 3, which the step command lets pass, refuses here.
  const Case cases[] = {
      {1, 0, 4, "断面条件の入力が終了していません！"},
      {1, 0, 3, "断面条件の入力が終了していません！"},
      {0, 1, 4, "断面寸法（汎用）の入力が終了していません！"},
      {1, 2, 4, "断面寸法（鈑桁）の入力が終了していません！"},
      {1, 2, 3, "断面寸法（鈑桁）の入力が終了していません！"},
      {2, 3, 2, "断面寸法（箱桁）の入力が終了していません！"},
  };
  for (const Case& c : cases) {
    // Reset for each case, so one case's status cannot stop the next.
    ds.CalcDone = {1, 1, 0, 0, 0, 0, 0};
    ds.BridgeType = c.bridgeType;
    ds.SectInputStatus = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    ds.SectInputStatus[c.item] = c.status;
    Forget();
    const StatusTable before = ds;
    CalcSectCheckCommand(ctx, 0);
    ExpectOneError(c.text, "計算エラー");
    // These refusals come after the windows close but before any question.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
    EXPECT_EQ(Status(), before);
  }
}

TEST_F(CalcCommands, SectionCheckBeforeAndAfterReinforcement) {
  struct Case {
    Byte state;
    const char* question;
    std::array<Byte, 7> calcDone;
    const char* doneText;
    // The check before reinforcement clears WebDataReady[0] from 1 to 0. The check after leaves it
    // at 1 while WebStressState is 0.
    Byte webDataReady;  // the check before reinforcement renews the web panels' stresses
    const char* nextKey;
  };
  const Case cases[] = {
      {0, "断面照査を行いますか？", {1, 1, 1, 0, 0, 0, 0}, "断面照査完了", 0, "SECT1"},
      {1,
       "断面照査（補強後）を行いますか？",
       {1, 1, 1, 1, 0, 0, 0},
       "断面照査（補強後）完了",
       1,
       "WEB0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    ds = SampleBridge();
    RunSteps();
    RunForces();
    // The check after reinforcement needs the check before, so it is run first in that case.
    if (c.state == 1) RunSectCheck(0);
    Forget();
    ds.WebDataReady[0] = 1;
    ds.WebStressState = 0;
    ui.answers.push_back(Answer::Yes);
    CalcSectCheckCommand(ctx, c.state);

    const auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 1u) << Boxes();
    ExpectQuestion(boxes[0], c.question);
    EXPECT_EQ(ds.CalcDone, c.calcDone);
    EXPECT_EQ(ds.SectOutputStatus[0], 1);
    EXPECT_EQ(ds.SectOutputStatus[1], 1);
    EXPECT_EQ(ds.FigForceShowResist, 1);
    // FigForceShowResistReinf equals the state: 0 after the check before reinforcement, 1 after
    // the check after.
    EXPECT_EQ(ds.FigForceShowResistReinf, c.state);
    EXPECT_EQ(ds.TreeGroupFlag[3], 1);
    EXPECT_EQ(app.SectState, c.state);
    EXPECT_EQ(app.SectViewState, c.state);
    EXPECT_EQ(ds.WebDataReady[0], c.webDataReady);
    EXPECT_EQ(app.SectOutputFormOpen[0], 1);
    ExpectCompleted("frmOutTabSectResist", c.doneText, c.nextKey, "mnuOutTabSectCheck");
  }

  // With the web check on the reinforced stresses, its panel table is renewed.
  ds.WebStressState = 1;
  ui.answers.push_back(Answer::Yes);
  // With WebStressState 1 the check after reinforcement also renews the web stresses, so the panel
  // table is no longer ready.
  CalcSectCheckCommand(ctx, 1);
  EXPECT_EQ(ds.WebDataReady[0], 0);
}

TEST_F(CalcCommands, AFailedSectionCheckHidesItsResistanceLine) {
  RunSteps();
  RunForces();
  RunSectCheck(0);
  Forget();
  // A girder type the check has no chain for: it fails inside, without a
  // cause of its own.
  ds.BridgeType = 3;
  ui.answers.push_back(Answer::Yes);
  CalcSectCheckCommand(ctx, 0);

  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();  // question, ours
  EXPECT_EQ(boxes[1].text, "断面照査の計算が失敗しました！");
  EXPECT_EQ(boxes[1].title, "断面照査エラー");
  EXPECT_EQ(boxes[1].icon, Icon::Error);
  EXPECT_FALSE(ui.busyNow());
  EXPECT_EQ(ds.FigForceShowResist, 0);
  EXPECT_EQ(ds.CalcDone[2], 0);
  EXPECT_EQ(ds.SectOutputStatus[0], 5);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(shell.commands.menu("mnuOutTabResist"));
  EXPECT_FALSE(shell.commands.key("SECT1"));
}

TEST_F(CalcCommands, AFailedCheckAfterReinforcementLeavesTheResultsBefore) {
  RunSteps();
  RunForces();
  RunSectCheck(0);
  RunSectCheck(1);
  // Web results marked available, to see the failed check take them away.
  ds.WebOutputStatus = {1, 1, 0};
  Forget();
  ds.BridgeType = 3;  // fails inside the check
  ui.answers.push_back(Answer::Yes);
  CalcSectCheckCommand(ctx, 1);

  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();
  EXPECT_EQ(boxes[1].text, "断面照査（補強後）の計算が失敗しました！");
  EXPECT_EQ(boxes[1].title, "断面照査エラー");
  EXPECT_EQ(ds.SectOutputStatus[0], 1);
  EXPECT_EQ(ds.SectOutputStatus[1], 1);
  // Only CalcDone[3] and the after-reinforcement resistance line are cleared; the check before
  // reinforcement stays.
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(ds.WebOutputStatus[0], 5);
  EXPECT_EQ(ds.FigForceShowResist, 1);
  EXPECT_EQ(ds.FigForceShowResistReinf, 0);
}

// Both section checks test the non-uniformity factors before they clear
// anything: refused for a factor of 0 (what the conditions window leaves of
// a negative one), they keep every earlier result and status.
TEST_F(CalcCommands, SectionChecksRefusedForAFactorKeepEveryEarlierResult) {
  struct Case {
    Byte state;
    Double DataSet::*factor;
    const char* text;
  };
  const Case cases[] = {
      {0, &DataSet::UnevenFactorM,
       "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！"},
      {0, &DataSet::UnevenFactorS,
       "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！"},
      {1, &DataSet::UnevenFactorM,
       "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！"},
      {1, &DataSet::UnevenFactorS,
       "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！"},
  };
  // The full chain up to the web check, so a refusal must keep results and statuses of every
  // stage.
  RunSteps();
  RunForces();
  RunSectCheck(0);
  RunSectCheck(1);
  ds.UnevenFactorR = 1.0;
  ds.WebInputStatus[0] = 1;
  ui.answers.push_back(Answer::Yes);
  RunCalcCommand(ctx, CalcCommand::WebCheck);
  ASSERT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 1, 1, 0, 0})) << Boxes();
  const DataSet checked = ds;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + ", state " + std::to_string(c.state));
    // Each case restores the checked snapshot, so the factors zeroed in one case do not carry
    // over.
    ds = checked;
    ds.*c.factor = 0;
    const DataSet before = ds;
    Forget();
    ui.answers.push_back(Answer::Yes);
    CalcSectCheckCommand(ctx, c.state);
    ExpectErrorLast(2, c.text, "計算エラー");
    // Compares the whole data set, results included, not only the statuses.
    EXPECT_TRUE(ds == before);
    EXPECT_FALSE(BusyShown());
  }
}

TEST_F(CalcCommands, DecliningTheSectionCheckChangesNothing) {
  RunSteps();
  RunForces();
  Forget();
  const StatusTable before = ds;
  ui.answers.push_back(Answer::No);
  CalcSectCheckCommand(ctx, 0);
  EXPECT_EQ(Status(), before);
  EXPECT_FALSE(BusyShown());
}

// ---- Web check ------------------------------------------------------------------

// Web-check routines that record their calls.
struct RecordedWebCheck {
  // The routines log each call in order into calls. succeed is what calcWebCheck returns, made
  // what makeWebPanelData returns, and refused what refusal returns.
  std::vector<std::string> calls;
  bool succeed = true;
  bool made = true;
  std::string refused;  // the refusal text, "" to run

  WebCheckRoutines routines() {
    WebCheckRoutines web;
    web.makeWebPanelData = [this](DataSet&, Ui&) {
      calls.push_back("make");
      return made;
    };
    // The generate flag is true when the command will build the panel table before checking,
    // logged as refusal:generate.
    web.refusal = [this](const DataSet&, bool generate) {
      calls.push_back(generate ? "refusal:generate" : "refusal");
      return refused;
    };
    web.calcWebCheck = [this](DataSet&, Ui&, Byte state) {
      calls.push_back("check:" + std::to_string(state));
      return succeed;
    };
    return web;
  }
};

class WebCheckCommand : public CalcCommands {
 protected:
  void SetUp() override {
    // An empty data set is enough, because the recorded routines do the work. Only the statuses
    // the command reads are set.
    ds = DataSet{};
    ds.CalcDone = {1, 1, 1, 0, 0, 0, 0};
    ds.WebInputStatus = {1, 2, 0};
    ds.WebOutputStatus = {5, 5, 0};
    ds.SectStructStatus = 5;
  }
  RecordedWebCheck web;
};

TEST_F(WebCheckCommand, NeedsTheStressesItChecks) {
  // Without CalcDone[2] the stresses are missing. With WebStressState 1 the missing CalcDone[3] is
  // named instead.
  ds.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  CalcWebCheckCommand(ctx, web.routines());
  ExpectOneError("応力度の計算が終了していません！", "計算エラー");
  Forget();
  ds.CalcDone = {1, 1, 1, 0, 0, 0, 0};
  ds.WebStressState = 1;
  CalcWebCheckCommand(ctx, web.routines());
  ExpectOneError("補強後の応力度の計算が終了していません！", "計算エラー");
  // Both preconditions are tested before the windows close, and no routine runs.
  EXPECT_EQ(host.calls, std::vector<std::string>{"refresh"});  // no window was closed
  EXPECT_TRUE(web.calls.empty());
}

TEST_F(WebCheckCommand, BuildsThePanelTableFirstWhenItDoesNotFit) {
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckCommand(ctx, web.routines());
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 1u) << Boxes();
  ExpectQuestion(boxes[0],
                 "腹板条件詳細が入力されていません。\r\n"
                 "腹板基本条件に従い自動で詳細データ作成し、腹板座屈照査を行いますか？");
  // The refusal is asked with generate set, then the table is made, then the check before
  // reinforcement runs.
  EXPECT_EQ(web.calls, (std::vector<std::string>{"refusal:generate", "make", "check:0"}));
  // Building the table confirms the detail input, moving it from 2 to 1.
  EXPECT_EQ(ds.WebInputStatus[1], 1);
  EXPECT_EQ(ds.WebDataReady[0], 1);
  EXPECT_EQ(ds.CalcDone[4], 1);
  EXPECT_EQ(ds.WebOutputStatus[0], 1);
  EXPECT_EQ(ds.WebOutputStatus[1], 1);
  EXPECT_EQ(ds.SectStructStatus, 1);  // the stiffener layout can be opened now
  EXPECT_EQ(ds.TreeGroupFlag[5], 1);
  EXPECT_EQ(app.WebViewState, 0);
  ExpectCompleted("frmOutTabWebLook", "腹板座屈照査完了");
}

TEST_F(WebCheckCommand, UnconfirmedBasicConditionsStopAfterTheQuestion) {
  // Basic conditions never confirmed: the command stops after its question, before any routine
  // runs and without building the table.
  ds.WebInputStatus[0] = 2;
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckCommand(ctx, web.routines());
  ExpectErrorLast(2u, "一度も腹板基本条件が確認させていません。確認後計算を行って下さい！",
                  "要確認");
  EXPECT_TRUE(web.calls.empty());
  EXPECT_EQ(ds.WebDataReady[0], 0);
}

// A ready table gets the plain question. No ends there with nothing called, and Yes runs the
// refusal and then the check.
TEST_F(WebCheckCommand, AReadyPanelTableIsCheckedAfterItsOwnQuestion) {
  ds.WebDataReady[0] = 1;
  ui.answers.push_back(Answer::No);
  CalcWebCheckCommand(ctx, web.routines());
  ASSERT_EQ(ui.boxes().size(), 1u);
  ExpectQuestion(ui.boxes()[0], "腹板座屈照査を行いますか？");
  EXPECT_TRUE(web.calls.empty());
  EXPECT_EQ(ds.WebOutputStatus[0], 5);

  ui.answers.push_back(Answer::Yes);
  CalcWebCheckCommand(ctx, web.routines());
  EXPECT_EQ(web.calls, (std::vector<std::string>{"refusal", "check:0"}));
  EXPECT_EQ(ds.CalcDone[4], 1);
}

TEST_F(WebCheckCommand, ARefusalAfterTheQuestionChangesNothing) {
  for (Byte ready : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(static_cast<int>(ready));
    // SetUp is run again to reset ds, which ctx still refers to.
    SetUp();
    Forget();
    web.calls.clear();
    ds.WebDataReady[0] = ready;
    ds.CalcDone = {1, 1, 1, 0, 1, 1, 0};
    ds.WebOutputStatus = {1, 1, 0};
    const DataSet before = ds;
    // A refusal text stops the command after the question, whether the table is ready or would be
    // built. Only the refusal routine is called.
    web.refused = "不均等係数（反力）の値が０以下です。腹板基本条件を確認して下さい！";
    ui.answers.push_back(Answer::Yes);
    CalcWebCheckCommand(ctx, web.routines());
    const auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 2u) << Boxes();
    EXPECT_EQ(boxes[1].text, web.refused);
    EXPECT_EQ(boxes[1].title, "計算エラー");
    EXPECT_EQ(boxes[1].icon, Icon::Error);
    EXPECT_EQ(web.calls.size(), 1u);
    EXPECT_TRUE(ds == before);
    EXPECT_FALSE(ui.busyNow());
  }
}

TEST_F(WebCheckCommand, AGenerationThatRefusesStopsTheCommand) {
  // The build fails: the table stays not ready and the detail input unconfirmed, and no earlier
  // result is cleared.
  web.made = false;
  ds.CalcDone = {1, 1, 1, 0, 1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckCommand(ctx, web.routines());
  EXPECT_EQ(web.calls, (std::vector<std::string>{"refusal:generate", "make"}));
  EXPECT_EQ(ds.WebDataReady[0], 0);
  EXPECT_EQ(ds.WebInputStatus[1], 2);
  EXPECT_EQ(ds.CalcDone[4], 1);  // nothing was cleared
  EXPECT_EQ(ds.WebOutputStatus[0], 1);
  EXPECT_FALSE(ui.busyNow());
}

TEST_F(WebCheckCommand, AnotherPanelTableStateEndsSilently) {
  // Any ready state other than 0 or 1 ends after the close and refresh with no box and no routine.
  ds.WebDataReady[0] = 2;
  CalcWebCheckCommand(ctx, web.routines());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_TRUE(web.calls.empty());
}

TEST_F(WebCheckCommand, AFailedCheckLeavesTheResultsUnavailable) {
  ds.WebDataReady[0] = 1;
  ds.CalcDone = {1, 1, 1, 0, 1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  // A failed check clears both web results and their outputs, and sets SectStructStatus back to 5.
  web.succeed = false;
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckCommand(ctx, web.routines());
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "腹板座屈照査の計算が失敗しました！");
  EXPECT_EQ(boxes[1].title, "腹板座屈照査エラー");
  EXPECT_EQ(ds.CalcDone[4], 0);
  EXPECT_EQ(ds.CalcDone[5], 0);
  EXPECT_EQ(ds.WebOutputStatus[0], 5);
  EXPECT_EQ(ds.SectStructStatus, 5);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(ui.busyNow());
}

TEST_F(WebCheckCommand, WithoutTheRoutinesNothingHappens) {
  // With no routines the command does nothing, not even close the windows.
  CalcWebCheckCommand(ctx, WebCheckRoutines{});
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(WebCheckCommand, AfterReinforcementShowsTheListOnlyWhenThatCheckIsDone) {
  // The reinforcement dialog runs between close and refresh. The result list opens afterwards only
  // when CalcDone[5] is set.
  CalcWebReinforceCommand(ctx);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "dialog:frmCalcWebMsg", "refresh"}));

  Forget();
  ds.CalcDone[5] = 1;
  ds.WebOutputStatus = {1, 1, 0};
  CalcWebReinforceCommand(ctx);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "dialog:frmCalcWebMsg", "refresh",
                                                  "show:frmOutTabWebLook"}));
  EXPECT_EQ(app.WebOutputFormOpen[0], 1);
}

// The web check of the program on a launched bridge, before and after an
// automatic reinforcement checked by the guideline, and both with the log
// through the results file.
TEST_F(CalcCommands, WebCheckResultsAndLogRoundTripThroughTheResultsFile) {
  RunSteps();
  RunForces();
  RunSectCheck(0);
  ds.UnevenFactorR = 1.0;
  ds.WebInputStatus[0] = 1;
  // These settings choose the checking method and automatic levels for this run; the test expects
  // 24 panel rows from them.
  ds.LowerCheckMethod = 2;
  ds.UpperAutoLevels = 2;
  ui.answers.push_back(Answer::Yes);
  RunCalcCommand(ctx, CalcCommand::WebCheck);
  ASSERT_EQ(ds.CalcDone[4], 1) << Boxes();
  ASSERT_EQ(ds.WebPanelCount, 24);
  ds.WebReinforceMode = 1.0;
  // The check after reinforcement is run directly with WebReinforceMode set. CalcDone[5] is set by
  // hand so the result file carries it.
  ASSERT_TRUE(CalcWebCheck(ds, ui, 1));
  ds.CalcDone[5] = 1;
  ASSERT_GT(ds.WebOrderCount, 0);
  EXPECT_EQ(ds.WebGuideOn, 1);

  EXPECT_EQ(WritableResultBlocks(ds), 4);
  const ResultFileContent content = ResultFileBytes(ds);
  ASSERT_FALSE(content.error.has_value());
  DataSet read = ds;
  // The three result parts are cleared, so everything compared after reading must come from the
  // bytes.
  static_cast<LaunchResults&>(read) = LaunchResults{};
  static_cast<SectionResults&>(read) = SectionResults{};
  static_cast<WebResults&>(read) = WebResults{};
  EXPECT_EQ(ReadResultBytes(read, content.bytes), 4);
  EXPECT_EQ(read.CalcDone[5], 1);
  EXPECT_TRUE(static_cast<const WebResults&>(read) == static_cast<const WebResults&>(ds));
  // The guideline records are in the file: a sub-panel of the lower side.
  EXPECT_EQ(read.WebResultGuide(1, 0, 5).GuideSub[0].Computed, 1);

  // Without the guide flag the file stops before the guideline records.
  ds.WebGuideOn = 0;
  DataSet withoutGuide = read;
  static_cast<WebResults&>(withoutGuide) = WebResults{};
  EXPECT_EQ(ReadResultBytes(withoutGuide, ResultFileBytes(ds).bytes), 4);
  EXPECT_EQ(withoutGuide.WebResultGuide(1, 0, 5).GuideSub[0].Computed, 0);
  EXPECT_TRUE(withoutGuide.WebOrderLog == ds.WebOrderLog);
}

// A box checked with equal webs, then made one of separate webs in the
// section conditions: the next web check builds the table again and checks
// the right web too, never calling a web it did not compute a success; a
// table kept without its right web (as the panel-table window stores it when
// its offer is declined) is refused.
TEST_F(CalcCommands, SeparateWebsAfterAWebCheckBuildAndCheckTheRightWeb) {
  testing::MakeBoxPlates(ds, 1);
  // Every section-check record gets the same Hwr, so the box starts with equal webs.
  for (SectCheckRecord& side : ds.SectCheckData.storage()) side.Hwr = 1.4;
  RunUpToTheWebCheck();
  const Long rows = ds.WebPanelCount;
  ASSERT_GT(rows, 0);
  // With equal webs, the right web's panel row stays an empty record.
  ASSERT_TRUE(ds.WebPanels(1, 0) == WebPanelRecord{});

  // 断面条件: 「左右の腹板高は違う」.
  SectCondControls c;
  // The controls are filled from the stored conditions first, so only the web-height choice
  // changes when they are written back.
  ReadInSectCond(ctx, c);
  c.webHeights = 1;
  ASSERT_TRUE(WriteInSectCond(ds, c, ui));
  EXPECT_EQ(ds.WebDataReady[0], 0);
  EXPECT_EQ(ds.WebInputStatus[1], 2);
  // Writing the conditions marks the table not ready and the details unconfirmed, but keeps the
  // earlier web results.
  EXPECT_EQ(ds.CalcDone[4], 1);  // the results stay shown until the next check

  // Kept without its right web: refused, nothing changed.
  DataSet kept = ds;
  // A copy marked ready although it lacks the right web's panels. It runs with its own ScriptedUi
  // so the main ui records nothing.
  kept.WebDataReady[0] = 1;
  {
    ScriptedUi quiet;
    const DataSet before = kept;
    ShellContext keptCtx{kept, app, shell, quiet, host, files};
    quiet.answers.push_back(Answer::Yes);
    RunCalcCommand(keptCtx, CalcCommand::WebCheck);
    const auto boxes = quiet.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text,
              "右腹板の詳細データが作成されていません。腹板詳細設定で作成して下さい！");
    EXPECT_EQ(boxes[1].title, "計算エラー");
    EXPECT_TRUE(kept == before);
  }

  Forget();
  ui.answers.push_back(Answer::Yes);
  // The real command now rebuilds the table with the right web. It keeps the row count, gives each
  // right panel the left label and a positive height, and computes its results.
  RunCalcCommand(ctx, CalcCommand::WebCheck);
  ASSERT_EQ(ds.CalcDone[4], 1) << Boxes();
  ASSERT_EQ(ds.WebPanelCount, rows);
  for (Long i = 0; i < rows; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(ds.WebPanels(1, at).Upper.Label, ds.WebPanels(0, at).Upper.Label) << i;
    EXPECT_GT(ds.WebPanels(1, at).Upper.WebHeight, 0) << i;
    EXPECT_EQ(ds.WebResultSum(0, 1, at).AnyComputed, 1) << i;
  }
  // Its detail pages name it.
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  ReadPrintWebDetail(ds, {true, false, 0, 1, false}, doc, 0, 0);
  // One detail page per panel row.
  ASSERT_EQ(doc.pageCount(), rows);
  EXPECT_EQ(testing::PrintedLines(doc.page(1)).front(),
            "腹板パネル座屈（上側（腹板右）－パネル：" + ds.WebPanels(1, 0).Upper.Label + "）");
}

// ---- "計算" of the web panel table window -----------------------------------------

class WebTableCheckCommand : public WebCheckCommand {
 protected:
  // Starts from a ready table with confirmed details, the state the panel table window calls its
  // check from.
  void SetUp() override {
    WebCheckCommand::SetUp();
    ds.WebInputStatus = {1, 1, 0};
    ds.WebDataReady[0] = 1;
  }
};

TEST_F(WebTableCheckCommand, RefusedPrerequisitesChangeNothingAfterTheWindowsClosed) {
  struct Case {
    Byte conditions;
    Byte ready;
    const char* message;
  };
  // Unconfirmed basic conditions and a table not ready are refused with the 確認 title, after the
  // windows close and before the question.
  const Case cases[] = {
      {2, 1, "腹板基本条件の許容応力度割増係数および不均等係数を入力して下さい！"},
      {1, 0, "入力が適切ではありません！"},
  };
  for (const Case& k : cases) {
    Forget();
    ds.WebInputStatus[0] = k.conditions;
    ds.WebDataReady[0] = k.ready;
    ds.CalcDone = {1, 1, 1, 0, 1, 1, 0};
    CalcWebCheckOfTable(ctx, web.routines());
    ExpectOneError(k.message, "確認");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
    EXPECT_TRUE(web.calls.empty());
    // Refused prerequisites keep the web results before and after reinforcement.
    EXPECT_EQ(ds.CalcDone[4], 1);
    EXPECT_EQ(ds.CalcDone[5], 1);
  }
}

TEST_F(WebTableCheckCommand, ARefusedStoreOrANoStopsTheCommand) {
  // A refused store ends with the stopped status and no box. An answer of No ends at the question;
  // neither calls a routine.
  host.refuseClose = true;
  CalcWebCheckOfTable(ctx, web.routines());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ui.lastStatus(), WebCheckStoppedText);
  EXPECT_TRUE(web.calls.empty());

  Forget();
  host.refuseClose = false;
  ui.answers.push_back(Answer::No);
  CalcWebCheckOfTable(ctx, web.routines());
  ASSERT_EQ(ui.boxes().size(), 1u);
  ExpectQuestion(ui.boxes()[0], "腹板座屈照査を行いますか？");
  EXPECT_TRUE(web.calls.empty());
}

// A success sets CalcDone[4] and clears CalcDone[5]. The result list opens, then the table window
// is shown again, and WebViewState is left as it was.
TEST_F(WebTableCheckCommand, ASuccessShowsTheResultsAndTheWindowAgainInFront) {
  ds.CalcDone = {1, 1, 1, 0, 0, 1, 0};
  app.WebViewState = 1;
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckOfTable(ctx, web.routines());
  EXPECT_EQ(web.calls, (std::vector<std::string>{"refusal", "check:0"}));
  EXPECT_EQ(ds.CalcDone[4], 1);
  EXPECT_EQ(ds.CalcDone[5], 0);
  EXPECT_EQ(ds.WebOutputStatus[0], 1);
  EXPECT_EQ(ds.WebOutputStatus[1], 1);
  EXPECT_EQ(ds.TreeGroupFlag[5], 1);
  EXPECT_EQ(app.WebViewState, 1);  // left as it was
  EXPECT_EQ(ui.lastStatus(), "腹板座屈照査完了");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh", "show:frmOutTabWebLook",
                                                  "show:frmInWebCond2"}));
  EXPECT_EQ(app.WebInputFormOpen[1], 1);
  EXPECT_TRUE(shell.commands.key("WEB1"));
  EXPECT_FALSE(ui.busyNow());
}

TEST_F(WebTableCheckCommand, AFailedCheckLeavesTheResultsUnavailableAndTheWindowClosed) {
  web.succeed = false;
  ds.WebOutputStatus = {1, 1, 0};
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckOfTable(ctx, web.routines());
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].text, "腹板座屈照査の計算が失敗しました！");
  EXPECT_EQ(ui.boxes()[1].title, "腹板座屈照査エラー");
  EXPECT_EQ(ds.WebOutputStatus[0], 5);
  EXPECT_EQ(ds.CalcDone[4], 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
}

TEST_F(WebTableCheckCommand, ARefusalAfterTheQuestionChangesNothing) {
  // Both web results are marked done, so the test can check that a refusal clears neither.
  ds.CalcDone = {1, 1, 1, 0, 1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  const DataSet before = ds;
  web.refused = "不均等係数（反力）の値が０以下です。腹板基本条件を確認して下さい！";
  ui.answers.push_back(Answer::Yes);
  CalcWebCheckOfTable(ctx, web.routines());
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();
  ExpectQuestion(boxes[0], "腹板座屈照査を行いますか？");
  ExpectErrorLast(2u, web.refused, "計算エラー");
  EXPECT_EQ(web.calls, std::vector<std::string>{"refusal"});
  EXPECT_TRUE(ds == before);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
  EXPECT_FALSE(ui.busyNow());
}

// The program's own check, refused for a reaction factor of 0 entered after
// it ran: the results of that run stay, and so do their statuses.
TEST_F(CalcCommands, TheTableCheckRefusedKeepsTheEarlierResults) {
  RunUpToTheWebCheck();
  ASSERT_EQ(ds.WebDataReady[0], 1);
  ds.UnevenFactorR = 0;
  const DataSet before = ds;
  Forget();
  ui.answers.push_back(Answer::Yes);
  // With the program's own routines, a reaction factor of 0 is refused before the check runs. The
  // box is the refusal, not the calculation failure, and every result stays.
  CalcWebCheckOfTable(ctx, ProgramWebCheckRoutines());
  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 2u) << Boxes();
  EXPECT_EQ(boxes[1].title, "計算エラー");
  EXPECT_NE(boxes[1].text, "腹板座屈照査の計算が失敗しました！");
  EXPECT_TRUE(ds == before);
  EXPECT_EQ(ds.WebOutputStatus[0], 1);
  EXPECT_EQ(ds.CalcDone[4], 1);
}

TEST(CalcCommandBuilt, TheWebCommandsFollowTheirRoutines) {
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::Step));
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::Force));
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::SectCheck));
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::SectReinforce));
  EXPECT_TRUE(ProgramWebCheckRoutines().built());
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::WebCheck));
  EXPECT_TRUE(CalcCommandBuilt(CalcCommand::WebReinforce));
}

TEST_F(CalcCommands, TheCheckAfterReinforcementFollowsTheCheckBeforeIt) {
  // The key for the check after reinforcement needs CalcDone[4], set next. Running that command
  // then only opens its dialog, since CalcDone[5] is still 0.
  ds.CalcDone = {1, 1, 1, 1, 0, 0, 0};
  SetMenuCalc(ds, shell.commands);
  EXPECT_TRUE(shell.commands.key("WEB0"));
  EXPECT_FALSE(shell.commands.key("WEB1"));
  ds.CalcDone[4] = 1;
  SetMenuCalc(ds, shell.commands);
  EXPECT_TRUE(shell.commands.key("WEB1"));
  EXPECT_TRUE(shell.commands.menu("mnuCalcWebReinForce"));
  RunCalcCommand(ctx, CalcCommand::WebReinforce);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "dialog:frmCalcWebMsg", "refresh"}));
}

// ---- Steps, forces and the project files -----------------------------------------

TEST_F(CalcCommands, AMainGirderRangeOutsideTheMembersNamesTheRange) {
  ds.MainGirderFirst = 0;
  // The message numbers members from 1. With the bridge's 6 members, MainGirderLast = 8 gives a
  // range "1～9" and a member count of 6.
  ds.MainGirderLast = ds.MemberCount + 2;
  ui.answers.push_back(Answer::No);
  CalcStepCommand(ctx);
  const auto boxes = ui.boxes();
  ASSERT_GE(boxes.size(), 3u) << Boxes();
  EXPECT_EQ(boxes[1].text, "主桁の部材範囲が間違っています！（部材No=1～" +
                               std::to_string(ds.MemberCount + 3) +
                               ",部材数=" + std::to_string(ds.MemberCount) + "）");
  EXPECT_EQ(boxes[1].title, "計算エラー");
  // The last box is the step command's failure, so no steps are kept.
  EXPECT_EQ(boxes.back().text, "ステップの計算が失敗しました！");
  EXPECT_EQ(ds.CalcDone[0], 0);
}

// The sample's step table as its automatic steps write it, made manual, with
// the characters of its lists that `which` holds typed full-width.
DataSet ManualSample(std::string_view which) {
  // The automatic run is made once and shared by every call; each call copies its step table into
  // a fresh sample.
  static const DataSet automatic = [] {
    DataSet ds = testing::MakeSampleProject();
    ScriptedUi quiet;
    testing::RunSampleCommands(ds, quiet, {CalcCommand::Step});
    return ds;
  }();
  DataSet ds = testing::MakeSampleProject();
  // Mode 0 makes the copied table the input the step command reads.
  ds.StepAutoMode = 0;
  ds.StepInCount = automatic.StepInCount;
  ds.StepInData = automatic.StepInData;
  for (StepInRecord& row : ds.StepInData) {
    // Each of the four list columns is retyped with the characters in `which` made full-width; an
    // empty `which` leaves them as written.
    for (String StepInRecord::*list : {&StepInRecord::BlockList, &StepInRecord::FixList,
                                       &StepInRecord::MoveList, &StepInRecord::WeightList})
      row.*list = testing::TypedFullWidth(row.*list, which);
  }
  return ds;
}

std::vector<std::string> BoxTexts(const ScriptedUi& ui) {
  std::vector<std::string> texts;
  // Text and title of each box, compared between runs and printed on failure.
  for (const UiEvent& box : ui.boxes()) texts.push_back(box.text + " / " + box.title);
  return texts;
}

// Lists typed with the input method launch the bridge the same lists typed
// half-width launch, and are kept as typed, also through Save and Open.
TEST(StepCommandTypedLists, TheSampleTypedFullWidthLaunchesAsTypedHalfWidth) {
  const std::string_view typed = "AD,0123456789";
  DataSet half = ManualSample("");
  DataSet full = ManualSample(typed);
  // The sample's automatic table has 28 rows.
  ASSERT_EQ(full.StepInCount, 28);
  EXPECT_EQ(half.StepInData[0].BlockList, "D2,3,4,5");
  EXPECT_EQ(full.StepInData[0].BlockList, "Ｄ２，３，４，５");
  ScriptedUi halfUi;
  ScriptedUi fullUi;
  ASSERT_TRUE(testing::CalculateSampleProject(half, halfUi))
      << ::testing::PrintToString(BoxTexts(halfUi));
  ASSERT_TRUE(testing::CalculateSampleProject(full, fullUi))
      << ::testing::PrintToString(BoxTexts(fullUi));
  // Same boxes and the same launch results as the half-width lists.
  EXPECT_EQ(BoxTexts(fullUi), BoxTexts(halfUi));
  EXPECT_EQ(full.StepCount, half.StepCount);
  EXPECT_TRUE(static_cast<const LaunchResults&>(full) == static_cast<const LaunchResults&>(half));
  // Every group joined and every carriage gone at the end of launching.
  const Long last = full.StepCount - 1;
  // In the last step every block group is on and every carriage off.
  for (Long b = 0; b < full.BlockCount; ++b) EXPECT_EQ(full.StepBlockOn(last, b), 1) << b;
  for (Long c = 0; c < full.CarriageCount; ++c) EXPECT_EQ(full.StepMoveOn(last, c), 0) << c;

  ScriptedUi openUi;
  DataSet reopened;
  // Written to data-file bytes and opened again, the rows are equal and the lists keep their
  // full-width text.
  ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(full), openUi));
  ASSERT_EQ(reopened.StepInCount, full.StepInCount);
  for (std::size_t i = 0; i < static_cast<std::size_t>(full.StepInCount); ++i) {
    EXPECT_EQ(reopened.StepInData[i], full.StepInData[i]) << i;
    EXPECT_EQ(reopened.StepInData[i].MoveList,
              testing::TypedFullWidth(half.StepInData[i].MoveList, typed))
        << i;
  }
  ScriptedUi againUi;
  ASSERT_TRUE(testing::CalculateSampleProject(reopened, againUi));
  EXPECT_TRUE(static_cast<const LaunchResults&>(reopened) ==
              static_cast<const LaunchResults&>(half));
}

// A text among the numbers of a list stops the step command with the
// column's message naming the row and the entry as typed; retyped, the
// command runs.
TEST(StepCommandTypedLists, ATextInAListStopsTheStepsAndNamesRowAndEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"A2,x", "x"},
      {"Ａ２，ｘ", "ｘ"},
      {"A2, x 1", "x 1"},
      {"A2,3,D1,Ｘ", "Ｘ"},
  };
  for (const auto& [list, entry] : cases) {
    SCOPED_TRACE(list);
    DataSet ds = ManualSample("");
    // Kept so the list can be restored after the failed run.
    const String typedBefore = ds.StepInData[2].MoveList;
    ScriptedUi ui;
    // The full chain runs first, so the failing step run starts from calculated results; then its
    // boxes are cleared.
    ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
    ui.events.clear();
    ds.StepInData[2].MoveList = list;
    testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
    const auto boxes = ui.boxes();
    // Four boxes: the save question, the column's message, the generation failure and the
    // command's failure. Row index 2 is named as STEP=3.
    ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(BoxTexts(ui));
    EXPECT_EQ(boxes[0].text, kStepQuestion);
    EXPECT_EQ(boxes[1].text,
              std::string("移動支点番号が間違っています！（STEP=3,支点No=") + entry + "）");
    EXPECT_EQ(boxes[1].title, "エラー");
    EXPECT_EQ(boxes[1].icon, Icon::Error);
    EXPECT_EQ(boxes[2].text, "ステップの作成が失敗しました");
    EXPECT_EQ(boxes[3].text, "ステップの計算が失敗しました！");
    EXPECT_EQ(boxes[3].title, "ステップ計算エラー");
    EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{}));
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(ds.OutputStatus[i], 5) << i;
    // The cell keeps its text as typed after the failure.
    EXPECT_EQ(ds.StepInData[2].MoveList, list);

    // Restored, the same table runs again.
    ds.StepInData[2].MoveList = typedBefore;
    ui.events.clear();
    testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
    EXPECT_EQ(ds.CalcDone[0], 1) << ::testing::PrintToString(BoxTexts(ui));
  }
}

// A list cell of the first row that yields no entry, or a part with an empty
// entry before entries typed behind it, stops the step command in every list
// column with the column's message naming row 1 and the text as typed; the
// lists the program writes, typed either way, and an empty cell run.
TEST(StepCommandTypedLists, ACellThatYieldsNothingStopsTheStepsInEveryColumn) {
  struct Column {
    String StepInRecord::*list;
    const char* message;  // before "（STEP="
    const char* label;
  };
  const Column columns[] = {
      {&StepInRecord::BlockList, "ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {&StepInRecord::FixList, "固定支点番号が間違っています！", "支点No"},
      {&StepInRecord::MoveList, "移動支点番号が間違っています！", "支点No"},
      {&StepInRecord::WeightList, "カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  // Each pair is a cell and the text the message names. Spaces around the cell are dropped, so "
  // d1,A1 " is named as "d1,A1".
  const std::pair<const char*, const char*> stopping[] = {
      {"a1", "a1"},
      {"ａ１", "ａ１"},
      {"１", "１"},
      {"1", "1"},
      {"x A1", "x A1"},
      {"A1,,1", "A1,,1"},
      {"Ａ１，，１", "Ａ１，，１"},
      {"Ａ，１", "Ａ，１"},
      {"A", "A"},
      {" d1,A1 ", "d1,A1"},
  };
  for (const Column& column : columns) {
    SCOPED_TRACE(column.message);
    DataSet base = ManualSample("");
    // One counterweight is added before the runs, so every column, the weight list included, is
    // run on the same base.
    testing::AddCounterWeight(base, 1, 50);
    const String canonical = base.StepInData[0].*column.list;
    for (const auto& [cell, named] : stopping) {
      SCOPED_TRACE(cell);
      DataSet ds = base;
      ds.StepInData[0].*column.list = cell;
      ScriptedUi ui;
      testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
      const auto boxes = ui.boxes();
      ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(BoxTexts(ui));
      EXPECT_EQ(boxes[1].text,
                std::string(column.message) + "（STEP=1," + column.label + "=" + named + "）");
      EXPECT_EQ(boxes[1].title, "エラー");
      EXPECT_EQ(boxes[2].text, "ステップの作成が失敗しました");
      EXPECT_EQ(ds.CalcDone[0], 0);
      EXPECT_EQ(ui.lastStatus(), StepFailedText);
      EXPECT_EQ(ds.StepInData[0].*column.list, cell);
    }
    // Cells that must still run: the list as written, typed full-width, with a leading space, and
    // with a trailing comma. An empty list is tried as an empty cell instead.
    for (const String& cell :
         {canonical, testing::TypedFullWidth(canonical, "AD,0123456789"), String(" ") + canonical,
          canonical.empty() ? String() : canonical + ","}) {
      SCOPED_TRACE(cell);
      DataSet ds = base;
      ds.StepInData[0].*column.list = cell;
      ScriptedUi ui;
      testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
      EXPECT_EQ(ds.CalcDone[0], 1) << ::testing::PrintToString(BoxTexts(ui));
    }
  }
}

// Only the first "A" and the first "D" of a list cell start a part: a part
// typed after both is not read, so it stops the step command in every list
// column with the column's message naming the row and that part as typed,
// as a text the reading does not take does; the cell keeps its text.
TEST(StepCommandTypedLists, APartAfterTheTwoPartsReadStopsTheStepsInEveryColumn) {
  struct Column {
    String StepInRecord::*list;
    const char* message;  // before "（STEP="
    const char* label;
  };
  const Column columns[] = {
      {&StepInRecord::BlockList, "ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {&StepInRecord::FixList, "固定支点番号が間違っています！", "支点No"},
      {&StepInRecord::MoveList, "移動支点番号が間違っています！", "支点No"},
      {&StepInRecord::WeightList, "カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  // Pairs of cell and named part. The message names the first part after the first "A" part and
  // the first "D" part, trimmed, e.g. "A1 , 1".
  const std::pair<const char*, const char*> stopping[] = {
      {"A1,D1,A1", "A1"},
      {"D1,A1,D1,A1", "D1"},
      {"A1,D1,A1,D1", "A1"},
      {"D1,A1,A1", "A1"},
      {"Ａ１，Ｄ１，Ａ１", "Ａ１"},
      {"A1, D1 ,  A1 , 1", "A1 , 1"},
      {"A1,D1,,A1", "A1"},
      {"A1,D1,A", "A"},
      {"A1,D1,D1", "D1"},  // a second "D" in the part read: an entry, no number
      {"A1,A1", "A1"},
  };
  for (const Column& column : columns) {
    SCOPED_TRACE(column.message);
    DataSet base = ManualSample("");
    testing::AddCounterWeight(base, 1, 50);
    // Row indexes 0 and 2, named as STEP=1 and STEP=3.
    for (const int row : {0, 2}) {
      for (const auto& [cell, named] : stopping) {
        SCOPED_TRACE(std::string(cell) + " in row " + std::to_string(row + 1));
        DataSet ds = base;
        ds.StepInData[static_cast<std::size_t>(row)].*column.list = cell;
        ScriptedUi ui;
        testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
        const auto boxes = ui.boxes();
        ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(BoxTexts(ui));
        EXPECT_EQ(boxes[1].text, std::string(column.message) + "（STEP=" + std::to_string(row + 1) +
                                     "," + column.label + "=" + named + "）");
        EXPECT_EQ(boxes[1].title, "エラー");
        EXPECT_EQ(boxes[1].icon, Icon::Error);
        EXPECT_EQ(boxes[2].text, "ステップの作成が失敗しました");
        EXPECT_EQ(ds.CalcDone[0], 0);
        EXPECT_EQ(ui.lastStatus(), StepFailedText);
        EXPECT_EQ(ds.StepInData[static_cast<std::size_t>(row)].*column.list, cell);
      }
    }
  }
  // The sample made manual, the first row's moving supports as the engineer
  // may type them: the carriage of A1 was left unread before.
  for (const auto& [cell, named] : {std::pair{"A2,D5,A1", "A1"}, {"D5,A2,D4,A1", "D4"}}) {
    SCOPED_TRACE(cell);
    DataSet ds = ManualSample("");
    ds.StepInData[0].MoveList = cell;
    ScriptedUi ui;
    testing::RunSampleCommands(ds, ui, {CalcCommand::Step});
    const auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(BoxTexts(ui));
    EXPECT_EQ(boxes[1].text,
              std::string("移動支点番号が間違っています！（STEP=1,支点No=") + named + "）");
    EXPECT_EQ(ds.CalcDone[0], 0);
  }
}

// The tables the program writes itself hold one "A" and one "D" part at
// most: the automatic table of the sample and of every stored project runs,
// and no list cell of a stored project holds a part the reading leaves.
TEST(StepCommandTypedLists, TheTablesTheProgramWritesHoldNoPartBeyondTheTwoRead) {
  // The automatic table and the same table entered by hand must both run the step command.
  DataSet automatic = testing::MakeSampleProject();
  ScriptedUi ui;
  testing::RunSampleCommands(automatic, ui, {CalcCommand::Step});
  ASSERT_EQ(automatic.CalcDone[0], 1) << ::testing::PrintToString(BoxTexts(ui));
  DataSet manual = ManualSample("");
  ScriptedUi manualUi;
  testing::RunSampleCommands(manual, manualUi, {CalcCommand::Step});
  EXPECT_EQ(manual.CalcDone[0], 1) << ::testing::PrintToString(BoxTexts(manualUi));

  std::vector<std::string> files = {testing::kSampleDataFile};
  for (const char* folder :
       {"tests/core/files/fixtures", "tests/gui/print/fixtures", "tests/fuzz/corpus/calculation"}) {
    // Every project file in the three fixture folders, plus the sample data file.
    for (const auto& entry : std::filesystem::directory_iterator(testing::SourcePath(folder)))
      if (entry.path().extension() == ".gsv")
        files.push_back(std::string(folder) + "/" + entry.path().filename().string());
  }
  int read = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    DataSet ds;
    ScriptedUi openUi;
    // Files that do not open are skipped; at least eight must open.
    if (!OpenProjectFile(ds, testing::SourcePath(file), openUi)) continue;
    ++read;
    // Bounded by both the stored count and the vector size, so a count larger than the rows read
    // does not index past them.
    for (Long i = 0; i < ds.StepInCount && i < static_cast<Long>(ds.StepInData.size()); ++i)
      for (String StepInRecord::*list : {&StepInRecord::BlockList, &StepInRecord::FixList,
                                         &StepInRecord::MoveList, &StepInRecord::WeightList})
        EXPECT_FALSE(ReadStepListCell(ds.StepInData[static_cast<std::size_t>(i)].*list, 99).Unread)
            << "row " << i + 1 << ": " << ds.StepInData[static_cast<std::size_t>(i)].*list;
  }
  EXPECT_GE(read, 8);
}

TEST(CalcCommandsOnDisk, ResultsComeBackAfterSaveCloseAndOpen) {
  testing::DiskShell disk;
  ASSERT_TRUE(disk.started);
  // The structured binding names every DiskShell member, so they are all listed even where unused.
  auto& [settings, folder, ds, app, shell, ui, host, gate, files, ctx, started] = disk;
  ds = SampleBridge();
  // A carriage under the rear end and a counterweight on it, so that every
  // step array has something to hold.
  testing::AddCarriage(ds, 1);
  testing::AddCounterWeight(ds, 1, 50);
  testing::DeriveInput(ds);

  ui.answers.push_back(Answer::No);
  RunCalcCommand(ctx, CalcCommand::Step);
  ui.answers.push_back(Answer::Yes);
  RunCalcCommand(ctx, CalcCommand::Force);
  ASSERT_EQ(ds.CalcDone[1], 1) << ui.lastStatus();
  const DataSet calculated = ds;

  const std::string path = folder.file("sample.gsv");
  ui.files.push_back(path);
  ASSERT_TRUE(FileSaveAs(ctx)) << ui.lastStatus();
  // An Ok answer is queued for the close; closing clears the results in ds.
  ui.answers.push_back(Answer::Ok);
  ASSERT_TRUE(FileClose(ctx));
  EXPECT_EQ(ds.CalcDone[1], 0);
  ui.files.push_back(path);
  // Opening the saved file must restore every CalcDone flag, output status and launch result.
  ASSERT_TRUE(FileOpen(ctx)) << ui.lastStatus();

  EXPECT_EQ(ds.CalcDone, calculated.CalcDone);
  EXPECT_EQ(ds.OutputStatus, calculated.OutputStatus);
  EXPECT_EQ(ds.StepCount, calculated.StepCount);
  EXPECT_EQ(static_cast<const LaunchResults&>(ds), static_cast<const LaunchResults&>(calculated));
  // The project goes on from where it was: the section check can run.
  EXPECT_TRUE(shell.commands.key("SECT0"));
  ui.answers.push_back(Answer::Yes);
  RunCalcCommand(ctx, CalcCommand::SectCheck);
  EXPECT_EQ(ds.CalcDone[2], 1) << ui.lastStatus();
}

}  // namespace
}  // namespace girvane
