#pragma once
// Section forces and reactions of every launching step: each step's beam
// model is solved with lift-off, and the node displacements and heights, the
// member-end forces and the support reactions are stored per step and per
// support number. Also sets the axis scales of the force and reaction figures.
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr std::string_view kStaleResultsText =
    "入力データが変更されています。前の計算からやり直して下さい！";
inline constexpr std::string_view kStaleResultsTitle = "計算エラー";
inline constexpr std::string_view kStepForceErrorTitle = "断面力計算エラー";
inline constexpr std::string_view kStepForceProgressText = "梁計算,STEP = ";

// True while the step models were built for the members, blocks, fixed
// supports, carriages and counterweights as they are now.
bool StepModelsCurrent(const DataSet& ds);

// True while, in addition, the section forces were computed on those models.
bool StepForcesCurrent(const DataSet& ds);

struct StepForceResult {
  bool Ok = false;
  // The step models belong to other counts than the current ones; the
  // stale-results message has been shown and nothing was changed.
  bool Refused = false;
  // Indices of the steps whose girder the supports could not hold (or that
  // had no element or no support); their results are zero.
  std::vector<Long> FailedSteps;
};

// On success the forces count as made for the current step models
// (ForceCounts). With failed steps no axis scale is set and ForceCounts stays
// cleared, so no later calculation takes the zeros of those steps as results.
StepForceResult CalcStepForce(DataSet& ds, Ui& ui);

// Axis scale from a range of values: the widened range and its step when a
// scale is found (Auto 1), else the range as the scale routine left it with
// one step over it (Auto 0, the automatic triple kept).
void SetAutoScale(AxisScaleRecord& scale, double max, double min);
// The same with steps in multiples of 5 (launched lengths).
void SetAutoScale5(AxisScaleRecord& scale, double max, double min);

// "断面力の計算が失敗しました！（STEP-2, STEP-5）" for the failed steps; the list
// stops after ten names with "…".
std::string StepForceFailureText(const std::vector<Long>& failedSteps);

}  // namespace girvane
