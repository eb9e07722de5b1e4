#pragma once
// Distances from the girder's front end to the fixed supports behind and
// ahead of it in one step.
#include "model/dataset.h"

namespace girvane {

// Fills StepTipGaps(step) from the ground position tipX of the front end and
// the positions in FixSupportNames (ascending). Without fixed supports, or
// with supports out of order that no rule fits, the record is left as it is.
void SetStepTipGaps(DataSet& ds, Double tipX, Long step);

}  // namespace girvane
