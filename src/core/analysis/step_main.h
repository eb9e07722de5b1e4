#pragma once
// Generation of the launching steps, as the step command runs it after the
// length check: invalidate the results that depend on the steps, build the
// automatic step table when chosen, build the steps and their beam models,
// and give the stage a default where heights are not considered.
#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

// True when the steps and their models exist. False after a failure, which
// has been reported ("ステップの作成が失敗しました", title "計算エラー").
bool CalcStepMain(DataSet& ds, Ui& ui);

// One level stage segment at height 0 that reaches as far behind the origin
// as the step figure does (-FigStepXMin, or 0 when FigStepXMin > 0).
void SetStageDefault(DataSet& ds);

}  // namespace girvane
