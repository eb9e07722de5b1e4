#pragma once
// The automatic step table: the girder tip is moved forward from StepStart by
// at most StepTotal, each time exactly as far as the nearest event the step
// control asks for (arriving before, over or after a pier, joining the next
// block group at the rear, removing a carriage near the first pier).
#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

// Rebuilds StepInCount and StepInData. False, after a message that names the
// cause (title "計算エラー"), only when the input cannot be walked: counts
// that the tables do not hold, or a carriage on a node beyond the girder.
bool MakeStepAuto(DataSet& ds, Ui& ui);

}  // namespace girvane
