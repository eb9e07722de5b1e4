#pragma once
// Overturning of the girder about its front-most support in every launching
// step: the moment of the loads on the holding side against the moment of the
// loads that cantilever ahead of the pivot, and their ratio.
#include <string>
#include <string_view>

#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr std::string_view kTurnImpossibleTitle = "ステップ計算エラー（転倒安定：不可）";
inline constexpr std::string_view kTurnDangerTitle = "ステップ計算エラー（転倒安定：危険）";
// An overturning ratio is never stored above this.
inline constexpr double kTurnRatioCap = 9999.999;

// Moments of the loads of step index `step` about the girder coordinate
// `pivot` (kN·m): `smaller` of the loads on the side of smaller coordinates,
// `larger` of those on the other side.
struct TurnMoments {
  double smaller = 0;
  double larger = 0;
};
TurnMoments TurnMomentsAbout(const DataSet& ds, std::size_t step, double pivot);

// Checks every step about the support nearest the girder's front end, fills
// TurnStepData and returns "" when every ratio reaches TurnSafetyFactor;
// otherwise "1" (a step has fewer than two supports or a ratio below 1.0:
// stability impossible) or "0" (a ratio below TurnSafetyFactor: danger)
// followed by the message. With step models of other counts than the current
// ones it changes nothing and returns "1" followed by the stale-results text.
std::string CalcTurnStep(DataSet& ds);

// The title under which the step command shows a text of CalcTurnStep.
std::string_view TurnStepMessageTitle(std::string_view text);

// The same check with the pivot among the supports that carry the deformed
// girder (positive reaction), into TurnForceData. Returns "". With section
// forces of other counts than the current ones it shows the stale-results
// message and changes nothing.
std::string CalcTurnForce(DataSet& ds, Ui& ui);

}  // namespace girvane
