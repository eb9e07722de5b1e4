#pragma once
// Messages of the web buckling check: the generation of the web panel table
// and the check of a state refuse, changing nothing, with one of these
// (title kWebCheckErrorTitle).
#include <string_view>

namespace girvane {

inline constexpr std::string_view kWebCheckErrorTitle = "計算エラー";
inline constexpr std::string_view kWebFactorMText =
    "不均等係数（曲げモーメント）の値が０以下です。腹板基本条件を確認して下さい！";
inline constexpr std::string_view kWebFactorSText =
    "不均等係数（せん断力）の値が０以下です。腹板基本条件を確認して下さい！";
inline constexpr std::string_view kWebFactorRText =
    "不均等係数（反力）の値が０以下です。腹板基本条件を確認して下さい！";
inline constexpr std::string_view kWebNoPanelText =
    "照査する腹板パネルがありません。補剛材の入力を確認して下さい！";
// A web to check whose rows the panel table does not hold (never built for
// it, as after the webs were made separate without building the table again).
inline constexpr std::string_view kWebTableMissingText =
    "腹板の詳細データが作成されていません。腹板詳細設定で作成して下さい！";
inline constexpr std::string_view kWebRightTableMissingText =
    "右腹板の詳細データが作成されていません。腹板詳細設定で作成して下さい！";
inline constexpr std::string_view kWebLowerMethodText =
    "下側の照査方法の値が間違っています。腹板基本条件を確認して下さい！";
inline constexpr std::string_view kWebReinforceModeText =
    "補強方法の値が間違っています。補強計算の条件を確認して下さい！";
inline constexpr std::string_view kWebStressMissingText = "応力度の計算が終了していません！";
inline constexpr std::string_view kWebStressReinforcedMissingText =
    "補強後の応力度の計算が終了していません！";

}  // namespace girvane
