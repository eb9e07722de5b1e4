#include "app/calc_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "analysis/check_length.h"
#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "app/command_states.h"
#include "app/item_windows.h"
#include "app/project_commands.h"
#include "app/window_bookkeeping.h"
#include "section/sect_check.h"
#include "ui/busy_pointer.h"

namespace girvane {

namespace {

constexpr const char* CalcErrorTitle = "計算エラー";
constexpr const char* ConfirmTitle = "確認";
constexpr const char* NewLine = "\r\n";

void ShowError(Ui& ui, std::string_view text, std::string_view title) {
  ui.message(text, title, Icon::Error);
}

bool Confirmed(Ui& ui, std::string_view text) {
  return ui.ask(text, ConfirmTitle, Icon::Question, Buttons::YesNo, Answer::Yes) == Answer::Yes;
}

// The tree, then the calculation commands, then the Results menu.
void Refresh(ShellContext& ctx) {
  SetMenuCalc(ctx.ds, ctx.shell.commands);
  SetMenuOut(ctx.ds, ctx.shell.commands);
  ctx.host.refreshTreeAndMenus();
}

// The status bar texts of one command's ways out.
struct ExitTexts {
  const char* done;
  const char* stopped;
  const char* failed;
};

constexpr ExitTexts StepTexts = {StepDoneText, StepStoppedText, StepFailedText};
constexpr ExitTexts ForceTexts = {ForceDoneText, ForceStoppedText, ForceFailedText};
constexpr ExitTexts WebCheckTexts = {WebCheckDoneText, WebCheckStoppedText, WebCheckFailedText};
constexpr ExitTexts WebReinforceTexts = {WebCheckDoneText, WebReinforceStoppedText,
                                         WebReinforceFailedText};

// However a command ends (finished, refused, failed part way, or cancelled in
// a dialog), the tree, the menus, the toolbar and the print dialog show the
// statuses it leaves: a calculation that failed after invalidating must not
// leave the results it took away on offer. A command that finishes refreshes
// before it opens its first result window; then nothing is left for the end.
// The status bar says the same: the completion text, or that the command
// stopped with nothing changed, or that it failed once it had begun taking
// results away; never the text of an earlier run whose results are gone.
class CommandExit {
 public:
  CommandExit(ShellContext& ctx, const ExitTexts& texts) : ctx_(ctx), texts_(texts) {}
  ~CommandExit() {
    if (!refreshed_) Refresh(ctx_);
    if (!told_) ctx_.ui.status(failing_ ? texts_.failed : texts_.stopped);
  }
  CommandExit(const CommandExit&) = delete;
  CommandExit& operator=(const CommandExit&) = delete;
  // From here on the results the command replaces are being taken away.
  void failing() { failing_ = true; }
  void refreshNow() {
    Refresh(ctx_);
    refreshed_ = true;
  }
  void tell(std::string_view text) {
    ctx_.ui.status(text);
    told_ = true;
  }
  void finished() { tell(texts_.done); }

 private:
  ShellContext& ctx_;
  const ExitTexts& texts_;
  bool refreshed_ = false;
  bool failing_ = false;
  bool told_ = false;
};

// The first result window of a calculation, when its result is available.
void ShowFirstResult(ShellContext& ctx, ItemRef item) {
  if (ShownItemStatus(ctx.ds, item) != 1) return;
  ItemOpenFlag(ctx.app, item) = 1;
  ctx.host.showWindow(ItemWindowOf(item).windowId);
}

template <std::size_t N>
void SetRange(std::array<Byte, N>& codes, std::size_t first, std::size_t last, Byte value) {
  for (std::size_t i = first; i <= last; ++i) codes.at(i) = value;
}

// ---- Step generation --------------------------------------------------------

constexpr const char* SectRunsText = "部材の種別と断面の種別の位置が違います！";
constexpr const char* BlockRunsText = "部材の種別とブロックの種別の位置が違います！";
constexpr const char* SectTotalText = "部材全長と断面全長が違います！";
constexpr const char* BlockTotalText = "部材全長とブロック全長が違います！";

// The message of the length check, or "" when the tables agree.
std::string LengthCheckText(Byte sectCode, Byte blockCode) {
  std::string text;
  auto add = [&text](const char* line) {
    if (!text.empty()) text += NewLine;
    text += line;
  };
  if (sectCode == 1) add(SectRunsText);
  if (sectCode == 2) add(SectTotalText);
  if (blockCode == 1) add(BlockRunsText);
  if (blockCode == 2) add(BlockTotalText);
  return text;
}

constexpr std::array<const char*, 10> UnconfirmedInputTexts = {
    "○基本条件の入力は必須です。確認お願いします！",
    "○部材の入力は必須です。確認お願いします！",
    "○固定支点の入力は必須です。確認お願いします！",
    "△ステージの入力は必要がない場合でも一度は確認お願いします！",
    "○断面長の入力は必須です。確認お願いします！",
    "○ブロックの入力は必須です。確認お願いします！",
    "○補剛材の入力は必須です。確認お願いします！",
    "△移動台車の入力は必要がない場合でも一度は確認お願いします！",
    "△カウンターウェイトの入力は必要外ない場合でも一度は確認お願いします！",
    "○ステップの入力は必須です。確認お願いします！",
};

// The message of the first launching input that still needs the user (2
// required, 4 optional but never confirmed), or "".
std::string UnconfirmedInputText(const DataSet& ds) {
  for (std::size_t i = 0; i < UnconfirmedInputTexts.size(); ++i) {
    const Byte status = ds.InputStatus.at(i);
    if (status == 2 || status == 4) return UnconfirmedInputTexts[i];
  }
  return "";
}

void InvalidateForSteps(ShellContext& ctx) {
  DataSet& ds = ctx.ds;
  SetRange(ds.CalcDone, 0, 5, 0);
  SetRange(ds.OutputStatus, 1, 9, 5);
  SetRange(ds.SectOutputStatus, 0, 1, 5);
  SetRange(ds.WebOutputStatus, 0, 1, 5);
  ctx.app.StepFigFirst = 0;
  ctx.app.StepFigLast = 0;
  ctx.app.StepFigPage = 0;
}

// ---- Section check ----------------------------------------------------------

struct SectCheckTexts {
  const char* missingStage;
  const char* question;
  const char* failed;
  ExitTexts status;
};

constexpr std::array<SectCheckTexts, 2> SectCheckStates = {{
    {"断面力の計算が終了していません！",
     "断面照査を行いますか？",
     "断面照査の計算が失敗しました！",
     {SectCheckDoneText, SectCheckStoppedText, SectCheckFailedText}},
    {"補強前の計算が終了していません！",
     "断面照査（補強後）を行いますか？",
     "断面照査（補強後）の計算が失敗しました！",
     {SectReinforceDoneText, SectReinforceStoppedText, SectReinforceFailedText}},
}};

// The message when the section dimensions of the girder type are not
// confirmed, or "".
std::string SectDimensionText(const DataSet& ds) {
  struct Dimension {
    std::size_t status;
    const char* text;
  };
  static constexpr std::array<Dimension, 3> dimensions = {{
      {1, "断面寸法（汎用）の入力が終了していません！"},
      {2, "断面寸法（鈑桁）の入力が終了していません！"},
      {3, "断面寸法（箱桁）の入力が終了していません！"},
  }};
  if (ds.BridgeType > 2) return "";
  const Dimension& d = dimensions.at(ds.BridgeType);
  return ds.SectInputStatus.at(d.status) == 1 ? "" : d.text;
}

}  // namespace

void CalcStepCommand(ShellContext& ctx) {
  DataSet& ds = ctx.ds;
  Ui& ui = ctx.ui;
  CommandExit ending(ctx, StepTexts);
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;

  Byte sectCode = 0;
  Byte blockCode = 0;
  CheckLength(ds, sectCode, blockCode);
  if (std::string text = LengthCheckText(sectCode, blockCode); !text.empty()) {
    ShowError(ui, text, "入力エラー");
    return;
  }
  if (std::string text = UnconfirmedInputText(ds); !text.empty()) {
    ShowError(ui, text, "入力の確認");
    return;
  }

  const std::string question =
      std::string("ステップ計算を行います。") + NewLine + "現在の設定をファイルに保存しますか？";
  switch (ui.ask(question, ConfirmTitle, Icon::Question, Buttons::YesNoCancel, Answer::No)) {
    case Answer::Yes:
      // The steps are generated whether or not the project could be saved.
      FileSave(ctx);
      break;
    case Answer::No: break;
    default: return;
  }

  BusyPointer busy(ui);
  ending.failing();
  InvalidateForSteps(ctx);
  if (!CalcStepMain(ds, ui)) {
    busy.release();
    ShowError(ui, "ステップの計算が失敗しました！", "ステップ計算エラー");
    return;
  }
  ds.OutputStatus[1] = 1;
  ds.CalcDone[0] = 1;
  SetRange(ds.OutputStatus, 2, 9, 5);
  ctx.app.StepFigPage = 1;

  const std::string turn = CalcTurnStep(ds);
  if (!turn.empty() && turn.front() == '1') {
    // Stability is not possible: the steps stand, with their overturning
    // table, but no step figure and no completion text.
    busy.release();
    ShowError(ui, std::string_view(turn).substr(1), TurnStepMessageTitle(turn));
    ds.OutputStatus[8] = 1;
    ending.tell(StepTurnImpossibleText);
    return;
  }
  if (!turn.empty()) ShowError(ui, std::string_view(turn).substr(1), TurnStepMessageTitle(turn));

  ds.OutputStatus[8] = 1;
  ds.TreeGroupFlag[1] = 1;
  ending.refreshNow();
  ShowFirstResult(ctx, {StatusGroup::Output, 1});
  ending.finished();
}

void CalcForceCommand(ShellContext& ctx) {
  DataSet& ds = ctx.ds;
  Ui& ui = ctx.ui;
  CommandExit ending(ctx, ForceTexts);
  if (ds.CalcDone[0] == 0) {
    ShowError(ui, "ステップの計算が終了していません！", CalcErrorTitle);
    return;
  }
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;
  if (!Confirmed(ui, "断面力の計算を行いますか")) return;
  // Steps made for other counts than the current input are not solved, and
  // the results they would replace stay as they are.
  if (!StepModelsCurrent(ds)) {
    ShowError(ui, kStaleResultsText, kStaleResultsTitle);
    return;
  }

  BusyPointer busy(ui);
  ending.failing();
  SetRange(ds.CalcDone, 1, 5, 0);
  SetRange(ds.OutputStatus, 2, 7, 5);
  ds.OutputStatus[9] = 5;
  SetRange(ds.SectOutputStatus, 0, 1, 5);
  SetRange(ds.WebOutputStatus, 0, 1, 5);

  const StepForceResult forces = CalcStepForce(ds, ui);
  if (forces.Refused) return;
  if (!forces.Ok) {
    // A step whose girder the supports cannot hold has no forces: nothing of
    // this run becomes available.
    ShowError(ui, StepForceFailureText(forces.FailedSteps), kStepForceErrorTitle);
    return;
  }
  ds.OutputStatus[2] = ds.OutputStatus[3] = ds.OutputStatus[5] = 1;

  if (!CalcTipHeight(ds, ui)) return;
  ds.OutputStatus[4] = ds.OutputStatus[6] = 1;

  if (!StepForcesCurrent(ds)) {
    ShowError(ui, kStaleResultsText, kStaleResultsTitle);
    return;
  }
  if (!SumMaxForce(ds, ui)) {
    ShowError(ui, "最大断面力の集計計算が失敗しました！", kStepForceErrorTitle);
    return;
  }
  ds.OutputStatus[7] = 1;

  CalcTurnForce(ds, ui);
  ds.OutputStatus[9] = 1;

  ds.CalcDone[1] = 1;
  ds.TreeGroupFlag[1] = 1;
  ending.refreshNow();
  ShowFirstResult(ctx, {StatusGroup::Output, 2});
  ending.finished();
}

void CalcSectCheckCommand(ShellContext& ctx, Byte state) {
  if (state > 1) return;
  DataSet& ds = ctx.ds;
  Ui& ui = ctx.ui;
  const SectCheckTexts& texts = SectCheckStates.at(state);
  const bool reinforced = state == 1;
  CommandExit ending(ctx, texts.status);
  if (ds.CalcDone[reinforced ? 2 : 1] == 0) {
    ShowError(ui, texts.missingStage, CalcErrorTitle);
    return;
  }
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;
  if (ds.SectInputStatus[0] != 1) {
    ShowError(ui, "断面条件の入力が終了していません！", CalcErrorTitle);
    return;
  }
  if (std::string text = SectDimensionText(ds); !text.empty()) {
    ShowError(ui, text, CalcErrorTitle);
    return;
  }
  if (!Confirmed(ui, texts.question)) return;
  // Envelopes collected for other sections, blocks or members than the
  // current ones are not checked, and the results stay as they are; so do
  // they when the check would be refused for its factors.
  if (!SectCheckEnvelopesCurrent(ds)) {
    ShowError(ui, kStaleResultsText, kStaleResultsTitle);
    return;
  }
  if (std::string_view text = SectCheckFactorRefusal(ds); !text.empty()) {
    ShowError(ui, text, kSectCheckErrorTitle);
    return;
  }

  BusyPointer busy(ui);
  ending.failing();
  if (reinforced) {
    SetRange(ds.CalcDone, 3, 5, 0);
  } else {
    SetRange(ds.CalcDone, 2, 5, 0);
    SetRange(ds.SectOutputStatus, 0, 1, 5);
  }
  SetRange(ds.WebOutputStatus, 0, 1, 5);

  Byte& showResist = reinforced ? ds.FigForceShowResistReinf : ds.FigForceShowResist;
  if (!CalcSectCheck(ds, ui, state)) {
    showResist = 0;
    busy.release();
    ShowError(ui, texts.failed, "断面照査エラー");
    return;
  }
  SetRange(ds.SectOutputStatus, 0, 1, 1);
  showResist = 1;
  ds.CalcDone[reinforced ? 3 : 2] = 1;
  ds.TreeGroupFlag[3] = 1;
  ctx.app.SectState = state;
  ctx.app.SectViewState = state;
  // The web panel table holds the stresses of the state just checked.
  if (ds.WebStressState == state) ds.WebDataReady[0] = 0;
  ending.refreshNow();
  ShowFirstResult(ctx, {StatusGroup::SectOutput, 0});
  ending.finished();
}

void CalcWebCheckCommand(ShellContext& ctx, const WebCheckRoutines& web) {
  if (!web.built()) return;
  DataSet& ds = ctx.ds;
  Ui& ui = ctx.ui;
  CommandExit ending(ctx, WebCheckTexts);
  if (ds.WebStressState == 0 && ds.CalcDone[2] == 0) {
    ShowError(ui, "応力度の計算が終了していません！", CalcErrorTitle);
    return;
  }
  if (ds.WebStressState == 1 && ds.CalcDone[3] == 0) {
    ShowError(ui, "補強後の応力度の計算が終了していません！", CalcErrorTitle);
    return;
  }
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;

  const Byte ready = ds.WebDataReady[0];
  if (ready == 0) {
    const std::string question =
        std::string("腹板条件詳細が入力されていません。") + NewLine +
        "腹板基本条件に従い自動で詳細データ作成し、腹板座屈照査を行いますか？";
    if (!Confirmed(ui, question)) return;
    if (ds.WebInputStatus[0] != 1) {
      ShowError(ui, "一度も腹板基本条件が確認させていません。確認後計算を行って下さい！", "要確認");
      return;
    }
  } else if (ready == 1) {
    if (!Confirmed(ui, "腹板座屈照査を行いますか？")) return;
  } else {
    return;
  }

  if (web.refusal) {
    if (std::string text = web.refusal(ds, ready == 0); !text.empty()) {
      ShowError(ui, text, CalcErrorTitle);
      return;
    }
  }

  BusyPointer busy(ui);
  ending.failing();
  if (ready == 0) {
    if (!web.makeWebPanelData(ds, ui)) return;
    ds.WebInputStatus[1] = 1;
    ds.WebDataReady[0] = 1;
  }
  SetRange(ds.CalcDone, 4, 5, 0);
  SetRange(ds.WebOutputStatus, 0, 1, 5);
  if (!web.calcWebCheck(ds, ui, 0)) {
    ShowError(ui, "腹板座屈照査の計算が失敗しました！", "腹板座屈照査エラー");
    return;
  }
  SetRange(ds.WebOutputStatus, 0, 1, 1);
  // The stiffener layout shows the panels the check just stiffened; nothing
  // else makes it available.
  ds.SectStructStatus = 1;
  ds.CalcDone[4] = 1;
  ds.TreeGroupFlag[5] = 1;
  ctx.app.WebViewState = 0;
  ending.refreshNow();
  ShowFirstResult(ctx, {StatusGroup::WebOutput, 0});
  ending.finished();
}

void CalcWebCheckOfTable(ShellContext& ctx, const WebCheckRoutines& web) {
  if (!web.built()) return;
  DataSet& ds = ctx.ds;
  Ui& ui = ctx.ui;
  CommandExit ending(ctx, WebCheckTexts);
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;
  if (ds.WebInputStatus[0] != 1) {
    ShowError(ui, "腹板基本条件の許容応力度割増係数および不均等係数を入力して下さい！", "確認");
    return;
  }
  if (ds.WebDataReady[0] == 0) {
    ShowError(ui, "入力が適切ではありません！", "確認");
    return;
  }
  if (ds.WebDataReady[0] == 1 && !Confirmed(ui, "腹板座屈照査を行いますか？")) return;
  // A check that would be refused leaves the earlier results as they are.
  if (web.refusal) {
    if (std::string text = web.refusal(ds, false); !text.empty()) {
      ShowError(ui, text, CalcErrorTitle);
      return;
    }
  }

  {
    BusyPointer busy(ui);
    ending.failing();
    SetRange(ds.CalcDone, 4, 5, 0);
    SetRange(ds.WebOutputStatus, 0, 1, 5);
    if (!web.calcWebCheck(ds, ui, 0)) {
      busy.release();
      ShowError(ui, "腹板座屈照査の計算が失敗しました！", "腹板座屈照査エラー");
      return;
    }
    SetRange(ds.WebOutputStatus, 0, 1, 1);
    ds.SectStructStatus = 1;
    ds.CalcDone[4] = 1;
    ds.TreeGroupFlag[5] = 1;
    ending.refreshNow();
    ShowFirstResult(ctx, {StatusGroup::WebOutput, 0});
    ending.finished();
  }
  // The table window again, in front of the results, now offering the check
  // after reinforcement; it counts as open, so the next command stores it.
  ctx.app.WebInputFormOpen[1] = 1;
  ctx.host.showWindow("frmInWebCond2");
}

void CalcWebReinforceCommand(ShellContext& ctx) {
  CommandExit ending(ctx, WebReinforceTexts);
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;
  ctx.app.WebReinforceRun = 0;
  const bool finished = ctx.host.runDialog("frmCalcWebMsg") == DialogResult::Ok;
  if (!finished && ctx.app.WebReinforceRun == 1) ending.failing();
  // Also after the dialog was closed without a new check: the results of an
  // earlier check after reinforcement are shown again.
  if (ctx.ds.CalcDone[5] != 1) return;
  ending.refreshNow();
  ShowFirstResult(ctx, {StatusGroup::WebOutput, 0});
  if (finished) ending.finished();
}

void RunCalcCommand(ShellContext& ctx, CalcCommand command) {
  if (!CalcCommandBuilt(command)) return;
  switch (command) {
    case CalcCommand::Step: CalcStepCommand(ctx); return;
    case CalcCommand::Force: CalcForceCommand(ctx); return;
    case CalcCommand::SectCheck: CalcSectCheckCommand(ctx, 0); return;
    case CalcCommand::SectReinforce: CalcSectCheckCommand(ctx, 1); return;
    case CalcCommand::WebCheck: CalcWebCheckCommand(ctx, ProgramWebCheckRoutines()); return;
    case CalcCommand::WebReinforce: CalcWebReinforceCommand(ctx); return;
  }
}

}  // namespace girvane
