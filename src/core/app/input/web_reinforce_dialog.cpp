/*
 * Moves the reinforcement choices between the data set and the dialog's option groups, and runs
 * the check after reinforcement. ReadCalcWebMsg turns stored codes into selected indices and
 * WriteCalcWebMsg stores them back. CalcWebMsgCalculate stores the choices first, then asks for a
 * refusal, then clears and runs the check.
 */
#include "app/input/web_reinforce_dialog.h"

#include <cmath>

#include "app/calc_routines.h"
#include "ui/busy_pointer.h"
#include "ui/ui.h"
#include "web/web_check.h"
#include "web/web_check_texts.h"

namespace girvane {

namespace {

// A code at or beyond the option count selects nothing: with 3 options, code 2 selects the third
// option and code 3 gives -1.
int OptionOf(Byte code, int options) {
  return code < options ? code : -1;
}

void StoreOption(Byte& variable, int index) {
  if (index >= 0) variable = static_cast<Byte>(index);
}

}  // namespace

void ReadCalcWebMsg(const DataSet& ds, WebMsgControls& c) {
  // The stored mode is a double and is rounded before the comparison, so 0.9999 selects option 1;
  // a mode that rounds to neither 0 nor 1, such as 2.0, selects no option.
  const double mode = std::nearbyint(ds.WebReinforceMode);
  c.reinforceMode = mode == 0.0 ? 0 : mode == 1.0 ? 1 : -1;
  c.upperAutoLevels = OptionOf(ds.UpperAutoLevels, 3);
  c.lowerAutoSequence = OptionOf(ds.LowerAutoSequence, 8);
  c.stressState = OptionOf(ds.WebStressState, 2);
}

void WriteCalcWebMsg(DataSet& ds, const WebMsgControls& c) {
  if (c.reinforceMode >= 0) ds.WebReinforceMode = c.reinforceMode == 1 ? 1.0 : 0.0;
  StoreOption(ds.UpperAutoLevels, c.upperAutoLevels);
  StoreOption(ds.LowerAutoSequence, c.lowerAutoSequence);
  StoreOption(ds.WebStressState, c.stressState);
}

bool CalcWebMsgCalculate(DataSet& ds, AppState& app, const WebMsgControls& c, Ui& ui,
                         const WebStateCheck& check) {
  WriteCalcWebMsg(ds, c);
  // What the check refuses is told before anything is cleared.
  if (std::string_view text = WebCheckRefusal(ds, 1); !text.empty()) {
    ui.message(text, kWebCheckErrorTitle, Icon::Error);
    return false;
  }
  BusyPointer busy(ui);
  app.WebReinforceRun = 1;
  // Clearing this before the check means a failed run leaves the results marked as not done.
  ds.CalcDone[5] = 0;
  if (!check(ds, ui, 1)) {
    // The busy pointer is let go before the message box is shown.
    busy.release();
    ui.message("腹板座屈照査の計算が失敗しました！", "腹板座屈照査エラー", Icon::Error);
    return false;
  }
  ds.CalcDone[5] = 1;
  ds.WebOutputStatus[0] = 1;
  ds.WebOutputStatus[1] = 1;
  ds.SectStructStatus = 1;
  ds.TreeGroupFlag[5] = 1;
  app.WebViewState = 1;
  ui.status(WebCheckDoneText);
  return true;
}

}  // namespace girvane
