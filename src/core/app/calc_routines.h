#pragma once
// The calculations behind the six commands of the Calculation menu as the
// rest of the shell sees them: which of them the program has, the web check's
// routines, and the completion texts of the status bar. The enabling rules
// and the commands both stand on this; it knows neither of them.
#include <functional>
#include <string>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

enum class CalcCommand { Step, Force, SectCheck, SectReinforce, WebCheck, WebReinforce };

// Completion texts of the status bar.
inline constexpr const char* StepDoneText = "ステップ計算完了";
inline constexpr const char* ForceDoneText = "断面力計算完了";
inline constexpr const char* SectCheckDoneText = "断面照査完了";
inline constexpr const char* SectReinforceDoneText = "断面照査（補強後）完了";
inline constexpr const char* WebCheckDoneText = "腹板座屈照査完了";

// The status bar after a command that ended otherwise: stopped before it
// changed anything, or failed after the results it replaces were taken away.
inline constexpr const char* StepStoppedText = "ステップ計算中止";
inline constexpr const char* StepFailedText = "ステップ計算失敗";
// The steps stand, but the girder cannot be launched stably.
inline constexpr const char* StepTurnImpossibleText = "ステップ計算完了（転倒安定：不可）";
inline constexpr const char* ForceStoppedText = "断面力計算中止";
inline constexpr const char* ForceFailedText = "断面力計算失敗";
inline constexpr const char* SectCheckStoppedText = "断面照査中止";
inline constexpr const char* SectCheckFailedText = "断面照査失敗";
inline constexpr const char* SectReinforceStoppedText = "断面照査（補強後）中止";
inline constexpr const char* SectReinforceFailedText = "断面照査（補強後）失敗";
inline constexpr const char* WebCheckStoppedText = "腹板座屈照査中止";
inline constexpr const char* WebCheckFailedText = "腹板座屈照査失敗";
inline constexpr const char* WebReinforceStoppedText = "腹板座屈照査（補強後）中止";
inline constexpr const char* WebReinforceFailedText = "腹板座屈照査（補強後）失敗";

// The web buckling check as the web-check command calls it: building the
// web panel table and the check of a state (0 before, 1 after
// reinforcement), each true when it ran; and, when given, why they would
// refuse to run, asked before anything is built or cleared ("" when they
// would run; `generate`: the table is built first).
struct WebCheckRoutines {
  std::function<bool(DataSet&, Ui&)> makeWebPanelData;
  std::function<bool(DataSet&, Ui&, Byte)> calcWebCheck;
  std::function<std::string(const DataSet&, bool generate)> refusal;
  bool built() const { return makeWebPanelData && calcWebCheck; }
};

// The web-check routines of this program.
WebCheckRoutines ProgramWebCheckRoutines();

// False while the calculation a command runs is not part of this program:
// such a command stays disabled and does nothing when it is run.
bool CalcCommandBuilt(CalcCommand command);

}  // namespace girvane
