/*
 * Runs step generation: step-dependent results are cleared first, so a failure leaves them
 * unavailable; the automatic table is built only when StepAutoMode is 1, then the models, and any
 * failure gets one generic message. After success, a default stage is set when heights are ignored
 * or no stage exists.
 */
#include "analysis/step_main.h"

#include "analysis/step_auto.h"
#include "analysis/step_input_check.h"
#include "analysis/step_model.h"

namespace girvane {

namespace {

// Every result that depends on the steps becomes unavailable until a
// calculation succeeds again.
void InvalidateStepResults(DataSet& ds) {
  for (int i = 0; i <= 5; ++i) ds.CalcDone[i] = 0;
  for (int i = 1; i <= 8; ++i) ds.OutputStatus[i] = 5;
  ds.SectOutputStatus[0] = ds.SectOutputStatus[1] = 5;
  ds.WebOutputStatus[0] = ds.WebOutputStatus[1] = 5;
  ds.TreeGroupFlag[3] = 0;
  ds.TreeGroupFlag[5] = 0;
  ds.SectStructStatus = 0;
}

}  // namespace

bool CalcStepMain(DataSet& ds, Ui& ui) {
  InvalidateStepResults(ds);
  // A failed automatic table stops before MakeStepModel is run.
  const bool built = (ds.StepAutoMode != 1 || MakeStepAuto(ds, ui)) && MakeStepModel(ds, ui);
  if (!built) {
    ui.message("ステップの作成が失敗しました", kStepCalcErrorTitle, Icon::Error);
    return false;
  }
  if (ds.ConsiderHeight == 0 || ds.StageCount == 0) SetStageDefault(ds);
  return true;
}

void SetStageDefault(DataSet& ds) {
  ds.StageCount = 1;
  ds.StageData.assign(2, StageRecord{});
  ds.StageData[0].Interval = ds.FigStepXMin <= 0 ? -ds.FigStepXMin : 0.0;
}

}  // namespace girvane
