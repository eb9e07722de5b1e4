#pragma once
// The settings dialogs of the six figures as forms: each Read fills the form
// from the data set when its dialog opens, each Write stores it when the
// dialog closes. Closing is the only way out of a dialog and applies it; a
// dialog refuses to close while one of its number entries holds no number,
// and the section-force, reaction and tip-height dialogs while a manual axis
// scale is invalid. Nothing is stored before the whole form has passed.
#include <array>
#include <string>
#include <vector>

#include "app/figure_settings_common.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

inline constexpr const char* FigSettingsErrorTitle = "入力エラー";

// Labels of the number boxes, shared by the dialogs and their messages.
inline constexpr const char* RatioHLabel = "③横の倍率：";
inline constexpr const char* StepsPerScreenLabel = "①１画面に表示するステップ数：";
inline constexpr const char* GirderHeightRatioLabel = "桁高の倍率：";

// The scale grids and the names of their rows.
inline constexpr const char* ForceScaleGrid = "SpreadFigForceSet";
inline constexpr const char* ReactScaleGrid = "SpreadOutReactSet";
inline constexpr const char* DispScaleGrid = "SpreadOutDispSet";
inline const std::array<std::string, 2> ForceScaleRowNames = {"曲げモーメント", "せん断力"};
inline const std::array<std::string, 2> AxisScaleRowNames = {"縦軸", "横軸"};

// "モデル図の設定"
struct FigModelSetForm {
  std::string fmtDim, fmtWeight;  // "寸法：", "重量："
  bool showCarriage = false, showWeight = false, showName = false, nodeTwoRows = false;
  std::string ratioH;  // "③横の倍率："
  PaperForm paper;
  bool operator==(const FigModelSetForm&) const = default;
};
FigModelSetForm ReadFigModelSet(DataSet& ds, const AppState& app, bool printerOffersA2);
// The ratio box "Text3".
std::vector<SettingsNumberEntry> FigModelNumberEntries(const FigModelSetForm& form);
// False, after the message, when a number entry holds no number. A format
// is taken only when CheckFormat accepts it.
bool WriteFigModelSet(DataSet& ds, AppState& app, const FigModelSetForm& form, Ui& ui);

// "ステップ図の設定". The twelve switches in the order of their boxes
// Check1 to Check12; 6 and 8 to 12 are not shown and keep what was loaded.
struct FigStepSetForm {
  std::string perPage;  // "①１画面に表示するステップ数："
  std::array<bool, 12> show{};
  PaperForm paper;
  bool operator==(const FigStepSetForm&) const = default;
};
inline constexpr std::array<bool, 12> FigStepSwitchVisible = {
    true, true, true, true, true, false, true, false, false, false, false, false};
FigStepSetForm ReadFigStepSet(DataSet& ds, bool printerOffersA2);
// The steps-per-screen box "Text1".
std::vector<SettingsNumberEntry> FigStepNumberEntries(const FigStepSetForm& form);
// False, after the message, when the box holds no number. Steps per screen:
// rounded to a whole number; below 0 or above the step count, 0.
bool WriteFigStepSet(DataSet& ds, const FigStepSetForm& form, Ui& ui);

// "断面力図の設定": scale rows 0 "曲げモーメント", 1 "せん断力".
struct FigForceSetForm {
  std::array<ScaleRowForm, 2> scales;
  bool showGirder = false, showSectDim = false, showNode = false;
  bool showResist = false, showResistReinf = false;
  bool resistEnabled = false, resistReinfEnabled = false;
  std::string ratioH;
  PaperForm paper;
  bool operator==(const FigForceSetForm&) const = default;
};
FigForceSetForm ReadFigForceSet(DataSet& ds, bool printerOffersA2);
// The scale cells row by row, then the ratio box "Text1".
std::vector<SettingsNumberEntry> FigForceNumberEntries(const FigForceSetForm& form);
// False, after its message, when a number entry holds no number, or after
// the first failing row's message, when a manual scale is invalid.
bool WriteFigForceSet(DataSet& ds, const FigForceSetForm& form, Ui& ui);

// One support column of the reaction dialog's support grids.
struct SupportShowForm {
  std::string name;
  bool shown = false;
  bool operator==(const SupportShowForm&) const = default;
};

// "反力図の設定": scale rows 0 "縦軸" (reaction), 1 "横軸" (launch amount).
struct FigReactSetForm {
  std::array<ScaleRowForm, 2> scales;
  std::vector<SupportShowForm> fixed;   // "固定支点"
  std::vector<SupportShowForm> moving;  // "移動支点"
  PaperForm paper;
  bool operator==(const FigReactSetForm&) const = default;
};
// One column per fixed and per moving support of the input, as far as the
// step results have names and switches for it.
FigReactSetForm ReadFigReactSet(DataSet& ds, bool printerOffersA2);
// The scale cells row by row.
std::vector<SettingsNumberEntry> FigReactNumberEntries(const FigReactSetForm& form);
// As the section-force dialog.
bool WriteFigReactSet(DataSet& ds, const FigReactSetForm& form, Ui& ui);

// "先端高さ図の設定": scale rows 0 "縦軸" (height), 1 "横軸" (launch amount).
struct FigDispSetForm {
  std::array<ScaleRowForm, 2> scales;
  bool showNote = false;  // "説明・橋脚を表示"
  PaperForm paper;
  bool operator==(const FigDispSetForm&) const = default;
};
FigDispSetForm ReadFigDispSet(DataSet& ds, bool printerOffersA2);
// The scale cells row by row.
std::vector<SettingsNumberEntry> FigDispNumberEntries(const FigDispSetForm& form);
// As the section-force dialog.
bool WriteFigDispSet(DataSet& ds, const FigDispSetForm& form, Ui& ui);

// "断面構成図の設定"
struct FigSectStructSetForm {
  std::string perPage;      // "①１画面に表示する断面数：", only ever "0"
  std::string ratioH;       // "③横の倍率："
  std::string ratioHeight;  // "桁高の倍率："
  bool showName = false, nodeTwoRows = false;
  PaperForm paper;
  bool operator==(const FigSectStructSetForm&) const = default;
};
FigSectStructSetForm ReadFigSectStructSet(DataSet& ds, const AppState& app, bool printerOffersA2);
// The ratio boxes "Text1" and "Text2"; the sections-per-screen box always
// holds "0".
std::vector<SettingsNumberEntry> FigSectStructNumberEntries(const FigSectStructSetForm& form);
// False, after the message, when a ratio box holds no number.
bool WriteFigSectStructSet(DataSet& ds, AppState& app, const FigSectStructSetForm& form, Ui& ui);
// Whatever is typed into the sections-per-screen box, it shows "0" again.
inline std::string SectStructPerPageText(const std::string& /*typed*/) {
  return "0";
}

}  // namespace girvane
