#pragma once
// The dialog before the web check after reinforcement
// ("腹板座屈照査－補強計算－計算前確認"): the reinforcement choices of the
// basic web conditions once more, and its button "計算" that runs the check.
#include <functional>

#include "model/app_state.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Option groups hold the selected index, -1 when none is selected.
struct WebMsgControls {
  int reinforceMode = -1;      // Option6: 0 manual, 1 automatic
  int upperAutoLevels = -1;    // Option71
  int lowerAutoSequence = -1;  // Option72
  int stressState = -1;        // Option1, never shown: written back unchanged
};

void ReadCalcWebMsg(const DataSet& ds, WebMsgControls& c);
// Each group's selection into its variable; a group without one leaves it.
void WriteCalcWebMsg(DataSet& ds, const WebMsgControls& c);

// The web check of a state as "計算" runs it (the program's CalcWebCheck;
// tests stand in for it).
using WebStateCheck = std::function<bool(DataSet&, Ui&, Byte)>;

// "計算": stores the choices; a check the conditions refuse is told and
// changes nothing else; otherwise the check after reinforcement runs with the
// busy pointer. True on success (results marked available and shown after
// reinforcement, "腹板座屈照査完了" in the status bar): the dialog closes.
// False keeps it open, after the refusal or "腹板座屈照査の計算が失敗しました！".
bool CalcWebMsgCalculate(DataSet& ds, AppState& app, const WebMsgControls& c, Ui& ui,
                         const WebStateCheck& check);

}  // namespace girvane
