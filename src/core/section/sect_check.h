#pragma once
// The section check of one state (0 before, 1 after reinforcement): the
// chain of section constants, stresses, allowable stresses, verdicts and
// resisting values of the girder type, then the resisting-value lines of the
// section-force figure.
#include <string_view>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

inline constexpr std::string_view kSectCheckErrorTitle = "計算エラー";
inline constexpr std::string_view kSectStressErrorTitle = "応力計算エラー";
inline constexpr std::string_view kSectNotCheckedText = "補強なしの計算が終了していません！";
inline constexpr std::string_view kSectAllocFailedText = "メモリの取得に失敗しました";
inline constexpr std::string_view kUnevenFactorMText =
    "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！";
inline constexpr std::string_view kUnevenFactorSText =
    "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！";
inline constexpr std::string_view kResistFigFailedText =
    "抵抗モーメント（断面力図用）の作成でエラーが発生しました！";

// True while the force envelopes were collected for the sections, blocks,
// members and stiffener panels as they are now: the section forces belong to
// the current step models, every envelope table has the size of its family,
// the end positions of every location are those the envelopes were collected
// at, and no panel past a member's panel count holds an envelope.
bool SectCheckEnvelopesCurrent(const DataSet& ds);

// The stiffener-panel part of the test above: the panel envelope table has
// the size of the main girder's panels and every panel's envelopes lie at its
// current ends.
bool PanelEnvelopesCurrent(const DataSet& ds);

// The message when a non-uniformity factor is 0 or less, which the check
// refuses (it would zero every stress, pass every point and then divide the
// resisting values by it); "" when both are above 0. The commands ask it
// before they clear any result.
std::string_view SectCheckFactorRefusal(const DataSet& ds);

// Runs the check and reports every failure in a message box; true when every
// stage succeeded. Refuses, changing nothing: a state-1 run before the check
// without reinforcement is complete; envelopes (or, when the tables are
// reused, result tables) made for other counts than the current ones, with
// the stale-results message; a non-uniformity factor of 0 or less. A state-0
// run while the check without reinforcement is not complete allocates fresh
// tables, which discards the results of both states and with them the
// state-1 resisting-value lines and their show flag. Any other girder type
// than 0, 1 and 2 returns false without a message.
bool CalcSectCheck(DataSet& ds, Ui& ui, Byte state);

}  // namespace girvane
