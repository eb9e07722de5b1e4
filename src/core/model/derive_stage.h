#pragma once
// The launching stage as a profile: the entered segments (length and
// gradient) laid one after another backwards from the starting point X = 0,
// Z = 0.
#include "model/dataset.h"

namespace girvane {

// Sets XStart, XEnd, HeightStart and HeightEnd of stage segments 0 to
// StageCount - 1 from their Interval and Gradient.
void MakeStageProfile(DataSet& ds);

}  // namespace girvane
