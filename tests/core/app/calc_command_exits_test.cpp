// Every way out of every calculation command, met on the sample project as a
// user meets it: finished, refused by a precondition, failed inside the
// calculation, declined or cancelled in a dialog. Afterwards the tree, the
// Results menu, the toolbar and the print dialog (left open across the
// command) show the one answer to what is available, never the results a
// failed run took away; and the status bar says what the way out did.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "app/command_states.h"
#include "app/input/web_reinforce_dialog.h"
#include "app/main_menu.h"
#include "app/navigation_tree.h"
#include "app/print_dialog.h"
#include "core/app/fake_project_files.h"
#include "files/result_availability.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

// The sample as far as the user has calculated it.
enum class Start { New, Forces, SectBefore, WebBefore, All };

const DataSet& Project(Start start) {
  static const DataSet fresh = testing::MakeSampleProject();
  static const DataSet forces = [] {
    DataSet ds = testing::MakeSampleProject();
    testing::QuietUi quiet;
    testing::CalculateSampleProject(ds, quiet);
    return ds;
  }();
  static const DataSet sectBefore = [] {
    DataSet ds = forces;
    testing::QuietUi quiet;
    testing::RunSampleCommands(ds, quiet, {CalcCommand::SectCheck});
    return ds;
  }();
  switch (start) {
    case Start::New: return fresh;
    case Start::Forces: return forces;
    case Start::SectBefore: return sectBefore;
    case Start::WebBefore: return testing::WebCheckedSample();
    case Start::All: break;
  }
  return testing::SixCommandsSample();
}

// One user at the main window, with the print dialog open beside it. At
// every refresh the window shows the tree and the command states as they
// are then, and the open print dialog takes the new statuses.
struct Session {
  explicit Session(const DataSet& project) : ds(project) {
    host.onRefresh = [this] {
      shownTree = TreePicture(ds);
      shownCommands = shell.commands;
      dialog.statusChanged();
    };
    // The project open, every box of the print dialog ticked.
    SetMenuFileOpen(shell.commands);
    SetMenuFile(ds, shell.commands);
    SetMenuOut(ds, shell.commands);
    dialog.load();
    dialog.selectAll();
  }

  // "計算" of the reinforcement dialog, once, with the choices it shows; the
  // dialog closes itself when the check has finished.
  void calculateInReinforceDialog(WebStateCheck check) {
    host.onDialog = [this, check] {
      WebMsgControls controls;
      ReadCalcWebMsg(ds, controls);
      if (CalcWebMsgCalculate(ds, app, controls, ui, check))
        host.dialogAnswers.push_back(DialogResult::Ok);
    };
  }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  PrintDialogModel dialog{ds};
  WebCheckRoutines web = ProgramWebCheckRoutines();
  TreeView shownTree{};
  CommandStates shownCommands;
};

bool Fails(DataSet&, Ui&, Byte) {
  return false;
}

struct Exit {
  const char* name;
  Start start;
  void (*prepare)(Session&);  // what the user did before, and will answer
  void (*run)(Session&);
  // The text of the last box shown ("" for none), part of it: the way out
  // the case takes.
  const char* lastBox;
  // Available afterwards, by hand, in the order steps, forces, section check
  // before and after, web check before and after.
  const char* available;
  // The status bar afterwards.
  const char* status;
};

void PrintTo(const Exit& exit, std::ostream* os) {
  *os << exit.name;
}

void Nothing(Session&) {}
void RefuseToStore(Session& s) {
  s.host.refuseClose = true;
}
void AnswerNo(Session& s) {
  s.ui.answers.push_back(Answer::No);
}
void AnswerCancel(Session& s) {
  s.ui.answers.push_back(Answer::Cancel);
}
// A launching nose a hundred times as heavy: the girder tips over its front
// support in the middle of the launch.
void HeavyNose(Session& s) {
  for (Long k = 0; k < s.ds.MemberCount; ++k)
    if (s.ds.Members[static_cast<std::size_t>(k)].Kind == 0)
      s.ds.Members[static_cast<std::size_t>(k)].Weight *= 100;
}

void Steps(Session& s) {
  RunCalcCommand(s.ctx, CalcCommand::Step);
}
void Forces(Session& s) {
  RunCalcCommand(s.ctx, CalcCommand::Force);
}
void SectBefore(Session& s) {
  RunCalcCommand(s.ctx, CalcCommand::SectCheck);
}
void SectAfter(Session& s) {
  RunCalcCommand(s.ctx, CalcCommand::SectReinforce);
}
void Web(Session& s) {
  CalcWebCheckCommand(s.ctx, s.web);
}
void WebOfTable(Session& s) {
  CalcWebCheckOfTable(s.ctx, s.web);
}
void WebAfter(Session& s) {
  CalcWebReinforceCommand(s.ctx);
}

const char* const kStepQuestion = "現在の設定をファイルに保存しますか？";
const char* const kStale = "入力データが変更されています。前の計算からやり直して下さい！";
const char* const kWebQuestion = "腹板座屈照査を行いますか？";
const char* const kWebFactorR =
    "不均等係数（反力）の値が０以下です。腹板基本条件を確認して下さい！";
const char* const kWebFailed = "腹板座屈照査の計算が失敗しました！";

// Each command's ways out, in the order its code meets them.
const Exit kExits[] = {
    // ---- ステップ作成 (the save question's default is No)
    {"StepsStoreRefused", Start::All, RefuseToStore, Steps, "", "111111", StepStoppedText},
    {"StepsLengthsDisagree", Start::All, [](Session& s) { s.ds.SectionTotalLength += 0.5; }, Steps,
     "部材全長と断面全長が違います！", "111111", StepStoppedText},
    {"StepsInputUnconfirmed", Start::All, [](Session& s) { s.ds.InputStatus[7] = 4; }, Steps,
     "△移動台車の入力は必要がない場合でも一度は確認お願いします！", "111111", StepStoppedText},
    {"StepsSaveQuestionCancelled", Start::All, AnswerCancel, Steps, kStepQuestion, "111111",
     StepStoppedText},
    {"StepsCarriageAtNodeZeroFails", Start::All, [](Session& s) { s.ds.Carriages[0].NodeNo = 0; },
     Steps, "ステップの計算が失敗しました！", "000000", StepFailedText},
    {"StepsGirderTipsOver", Start::All, HeavyNose, Steps, "より小さく転倒します！", "100000",
     StepTurnImpossibleText},
    {"StepsFinished", Start::All, Nothing, Steps, kStepQuestion, "100000", StepDoneText},
    // ---- 断面力算定
    {"ForcesWithoutSteps", Start::New, Nothing, Forces, "ステップの計算が終了していません！",
     "000000", ForceStoppedText},
    {"ForcesStoreRefused", Start::All, RefuseToStore, Forces, "", "111111", ForceStoppedText},
    {"ForcesDeclined", Start::All, AnswerNo, Forces, "断面力の計算を行いますか", "111111",
     ForceStoppedText},
    {"ForcesOnStepsOfOtherCounts", Start::All, [](Session& s) { s.ds.CarriageCount -= 1; }, Forces,
     kStale, "000000", ForceStoppedText},
    {"ForcesOnAGirderTheSupportsCannotHold", Start::New,
     [](Session& s) {
       HeavyNose(s);
       Steps(s);
     },
     Forces, "断面力の計算が失敗しました！（STEP-", "100000", ForceFailedText},
    {"ForcesWithoutSectionsForTheEnvelopes", Start::All, [](Session& s) { s.ds.SectionCount = 0; },
     Forces, "最大断面力の集計計算が失敗しました！", "110000", ForceFailedText},
    {"ForcesFinished", Start::All, Nothing, Forces, "断面力の計算を行いますか", "110000",
     ForceDoneText},
    // ---- 断面照査
    {"SectWithoutForces", Start::New, Nothing, SectBefore, "断面力の計算が終了していません！",
     "000000", SectCheckStoppedText},
    {"SectStoreRefused", Start::All, RefuseToStore, SectBefore, "", "111111", SectCheckStoppedText},
    {"SectConditionsUnconfirmed", Start::All, [](Session& s) { s.ds.SectInputStatus[0] = 2; },
     SectBefore, "断面条件の入力が終了していません！", "111111", SectCheckStoppedText},
    {"SectDimensionsUnconfirmed", Start::All, [](Session& s) { s.ds.SectInputStatus[2] = 4; },
     SectBefore, "断面寸法（鈑桁）の入力が終了していません！", "111111", SectCheckStoppedText},
    {"SectDeclined", Start::All, AnswerNo, SectBefore, "断面照査を行いますか？", "111111",
     SectCheckStoppedText},
    {"SectOnEnvelopesOfOtherSections", Start::All, [](Session& s) { s.ds.SectionCount -= 1; },
     SectBefore, kStale, "100000", SectCheckStoppedText},
    {"SectFactorZero", Start::All, [](Session& s) { s.ds.UnevenFactorM = 0; }, SectBefore,
     "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！", "111111",
     SectCheckStoppedText},
    {"SectFailsInside", Start::All, [](Session& s) { s.ds.BridgeType = 3; }, SectBefore,
     "断面照査の計算が失敗しました！", "110000", SectCheckFailedText},
    {"SectFinished", Start::All, Nothing, SectBefore, "断面照査を行いますか？", "111000",
     SectCheckDoneText},
    // ---- 補強後の断面照査
    {"SectAfterWithoutTheCheckBefore", Start::Forces, Nothing, SectAfter,
     "補強前の計算が終了していません！", "110000", SectReinforceStoppedText},
    {"SectAfterStoreRefused", Start::All, RefuseToStore, SectAfter, "", "111111",
     SectReinforceStoppedText},
    {"SectAfterConditionsUnconfirmed", Start::All, [](Session& s) { s.ds.SectInputStatus[0] = 4; },
     SectAfter, "断面条件の入力が終了していません！", "111111", SectReinforceStoppedText},
    {"SectAfterDimensionsUnconfirmed", Start::All, [](Session& s) { s.ds.SectInputStatus[2] = 2; },
     SectAfter, "断面寸法（鈑桁）の入力が終了していません！", "111111", SectReinforceStoppedText},
    {"SectAfterDeclined", Start::All, AnswerNo, SectAfter, "断面照査（補強後）を行いますか？",
     "111111", SectReinforceStoppedText},
    {"SectAfterOnEnvelopesOfOtherSections", Start::All, [](Session& s) { s.ds.SectionCount -= 1; },
     SectAfter, kStale, "100000", SectReinforceStoppedText},
    {"SectAfterFactorZero", Start::All, [](Session& s) { s.ds.UnevenFactorS = 0; }, SectAfter,
     "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！", "111111",
     SectReinforceStoppedText},
    {"SectAfterFailsInside", Start::All, [](Session& s) { s.ds.BridgeType = 3; }, SectAfter,
     "断面照査（補強後）の計算が失敗しました！", "111000", SectReinforceFailedText},
    {"SectAfterFinished", Start::All, Nothing, SectAfter, "断面照査（補強後）を行いますか？",
     "111100", SectReinforceDoneText},
    // ---- 腹板座屈照査
    {"WebWithoutStresses", Start::Forces, Nothing, Web, "応力度の計算が終了していません！",
     "110000", WebCheckStoppedText},
    {"WebWithoutReinforcedStresses", Start::SectBefore, [](Session& s) { s.ds.WebStressState = 1; },
     Web, "補強後の応力度の計算が終了していません！", "111000", WebCheckStoppedText},
    {"WebStoreRefused", Start::All, RefuseToStore, Web, "", "111111", WebCheckStoppedText},
    {"WebTableToBuildDeclined", Start::All,
     [](Session& s) {
       s.ds.WebDataReady[0] = 0;
       AnswerNo(s);
     },
     Web, "自動で詳細データ作成し", "111111", WebCheckStoppedText},
    {"WebBasicConditionsUnconfirmed", Start::All,
     [](Session& s) {
       s.ds.WebDataReady[0] = 0;
       s.ds.WebInputStatus[0] = 2;
     },
     Web, "一度も腹板基本条件が確認させていません。確認後計算を行って下さい！", "111111",
     WebCheckStoppedText},
    {"WebDeclined", Start::All, AnswerNo, Web, kWebQuestion, "111111", WebCheckStoppedText},
    {"WebTableInAnotherState", Start::All, [](Session& s) { s.ds.WebDataReady[0] = 2; }, Web, "",
     "111111", WebCheckStoppedText},
    {"WebFactorZero", Start::All, [](Session& s) { s.ds.UnevenFactorR = 0; }, Web, kWebFactorR,
     "111111", WebCheckStoppedText},
    {"WebTableNotBuilt", Start::All,
     [](Session& s) {
       s.ds.WebDataReady[0] = 0;
       s.web.makeWebPanelData = [](DataSet&, Ui&) { return false; };
     },
     Web, "自動で詳細データ作成し", "111111", WebCheckFailedText},
    {"WebFailsInside", Start::All, [](Session& s) { s.web.calcWebCheck = Fails; }, Web, kWebFailed,
     "111100", WebCheckFailedText},
    {"WebFinished", Start::All, Nothing, Web, kWebQuestion, "111110", WebCheckDoneText},
    // ---- "計算" of the web panel table window
    {"TableStoreRefused", Start::All, RefuseToStore, WebOfTable, "", "111111", WebCheckStoppedText},
    {"TableBasicConditionsUnconfirmed", Start::All, [](Session& s) { s.ds.WebInputStatus[0] = 4; },
     WebOfTable, "腹板基本条件の許容応力度割増係数および不均等係数を入力して下さい！", "111111",
     WebCheckStoppedText},
    {"TableNotCurrent", Start::All, [](Session& s) { s.ds.WebDataReady[0] = 0; }, WebOfTable,
     "入力が適切ではありません！", "111111", WebCheckStoppedText},
    {"TableDeclined", Start::All, AnswerNo, WebOfTable, kWebQuestion, "111111",
     WebCheckStoppedText},
    {"TableFactorZero", Start::All, [](Session& s) { s.ds.UnevenFactorR = 0; }, WebOfTable,
     kWebFactorR, "111111", WebCheckStoppedText},
    {"TableFailsInside", Start::All, [](Session& s) { s.web.calcWebCheck = Fails; }, WebOfTable,
     kWebFailed, "111100", WebCheckFailedText},
    {"TableFinished", Start::All, Nothing, WebOfTable, kWebQuestion, "111110", WebCheckDoneText},
    // ---- 補強後の腹板座屈照査 and its dialog
    {"WebAfterStoreRefused", Start::All, RefuseToStore, WebAfter, "", "111111",
     WebReinforceStoppedText},
    {"WebAfterDialogClosedBeforeAnyCheck", Start::WebBefore, Nothing, WebAfter, "", "111010",
     WebReinforceStoppedText},
    {"WebAfterDialogClosedOverAnEarlierCheck", Start::All, Nothing, WebAfter, "", "111111",
     WebReinforceStoppedText},
    {"WebAfterRefusedInTheDialog", Start::All,
     [](Session& s) {
       s.ds.UnevenFactorR = 0;
       s.calculateInReinforceDialog(CalcWebCheck);
     },
     WebAfter, kWebFactorR, "111111", WebReinforceStoppedText},
    {"WebAfterFailsInTheDialog", Start::All,
     [](Session& s) { s.calculateInReinforceDialog(Fails); }, WebAfter, kWebFailed, "111110",
     WebReinforceFailedText},
    {"WebAfterFinishedInTheDialog", Start::WebBefore,
     [](Session& s) { s.calculateInReinforceDialog(CalcWebCheck); }, WebAfter, "", "111011",
     WebCheckDoneText},
};

std::string Available(const DataSet& ds) {
  std::string runs;
  for (bool shown : ResultsAvailable(ds).shown) runs += shown ? '1' : '0';
  return runs;
}

// The runs whose results an item shows: its node and its Results item offer
// it only while one of them is available. None for the model figure, which
// draws the input, and the stiffener layout.
std::vector<ResultRun> RunsShownBy(ItemRef item) {
  switch (item.group) {
    case StatusGroup::Output:
      if (item.index == 0) return {};
      if (item.index == 1 || item.index == 8) return {ResultRun::Steps};
      return {ResultRun::Forces};
    case StatusGroup::SectOutput: return {ResultRun::SectBefore, ResultRun::SectAfter};
    case StatusGroup::WebOutput: return {ResultRun::WebBefore, ResultRun::WebAfter};
    default: return {};
  }
}

// Whether an item shows results, none of whose runs is available.
bool ShowsWhatIsGone(const char* available, std::optional<ItemRef> item) {
  if (!item) return false;
  const std::vector<ResultRun> runs = RunsShownBy(*item);
  for (ResultRun run : runs)
    if (available[static_cast<int>(run)] == '1') return false;
  return !runs.empty();
}

std::vector<const MenuItemDef*> ResultsMenuItems() {
  std::vector<const MenuItemDef*> items;
  for (const MenuDef& menu : MainMenus())
    if (std::string_view(menu.name) == "mnuOut")
      for (const MenuItemDef& item : menu.items) items.push_back(&item);
  return items;
}

class CalcCommandExits : public ::testing::TestWithParam<Exit> {};

TEST_P(CalcCommandExits, EveryViewShowsTheOneAnswer) {
  const Exit& exit = GetParam();
  auto s = std::make_unique<Session>(Project(exit.start));
  exit.prepare(*s);
  // What the windows show when the user starts the command: every input
  // window refreshes them as it stores.
  SetMenuCalc(s->ds, s->shell.commands);
  SetMenuOut(s->ds, s->shell.commands);
  s->host.refreshTreeAndMenus();
  // From here on the tree, the menus and the toolbar show what the command
  // refreshes, and the status bar what it says: each way out must do both,
  // also where the statuses stay as they were.
  for (TreeNodeState& node : s->shownTree) node.picture = -1;
  for (auto& [name, enabled] : s->shownCommands.menus) enabled = !enabled;
  for (bool& enabled : s->shownCommands.buttons) enabled = !enabled;
  s->ui.status("（前のコマンドの表示）");
  exit.run(*s);

  // The way out the case names.
  const auto boxes = s->ui.boxes();
  if (std::string(exit.lastBox).empty()) {
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  } else {
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().text.find(exit.lastBox), std::string::npos) << boxes.back().text;
  }
  EXPECT_FALSE(s->ui.busyNow());
  EXPECT_EQ(Available(s->ds), exit.available);
  EXPECT_EQ(s->ui.lastStatus(), exit.status);

  // The tree: every picture and expansion as the statuses give them now.
  const TreeView answer = TreePicture(s->ds);
  for (int node = 1; node <= TreeNodeCount; ++node) {
    const auto at = static_cast<std::size_t>(node);
    EXPECT_EQ(s->shownTree[at], answer[at]) << TreeNode(node).text;
    if (ShowsWhatIsGone(exit.available, TreeNode(node).item)) {
      EXPECT_NE(s->shownTree[at].picture, 1) << TreeNode(node).text;
    }
  }

  // The Results menu and the calculation commands, menu items and toolbar
  // keys alike.
  CommandStates commands = s->shell.commands;
  SetMenuCalc(s->ds, commands);
  SetMenuOut(s->ds, commands);
  for (const MenuItemDef* item : ResultsMenuItems()) {
    EXPECT_EQ(s->shownCommands.menu(item->name), commands.menu(item->name)) << item->name;
    if (ShowsWhatIsGone(exit.available, item->opens)) {
      EXPECT_FALSE(s->shownCommands.menu(item->name)) << item->name;
    }
  }
  for (const char* key : {"STEP", "FORCE", "SECT0", "SECT1", "WEB0", "WEB1"})
    EXPECT_EQ(s->shownCommands.key(key), commands.key(key)) << key;
  for (const char* name : {"mnuCalcStep", "mnuCalcForce", "mnuCalcSectCheck",
                           "mnuCalcSectReinForce", "mnuCalcWebCheck", "mnuCalcWebReinForce"})
    EXPECT_EQ(s->shownCommands.menu(name), commands.menu(name)) << name;

  // The print dialog left open: its boxes, paper labels and buttons as a
  // dialog opened now shows them, and nothing ticked that cannot be printed.
  DataSet copy = s->ds;
  PrintDialogModel opened(copy);
  opened.load();
  for (const PrintBox& box : opened.boxes()) {
    const PrintBox& shown = s->dialog.box(box.id);
    EXPECT_EQ(shown.enabled, box.enabled) << box.caption;
    EXPECT_EQ(shown.checked, box.checked) << box.caption;
  }
  for (const PaperLabel& label : opened.labels())
    EXPECT_EQ(s->dialog.label(label.frame, label.index).enabled, label.enabled) << label.item;
  for (std::size_t k = 0; k < opened.paperButtons().size(); ++k)
    EXPECT_EQ(s->dialog.paperButtons()[k].enabled, opened.paperButtons()[k].enabled) << k;
  const std::array<bool, PrtItemCount> printable = PrintableItems(s->ds);
  for (int item = 0; item < PrtItemCount; ++item) {
    if (!printable[static_cast<std::size_t>(item)]) {
      EXPECT_NE(s->ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag, 1) << item;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Exits, CalcCommandExits, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace girvane
