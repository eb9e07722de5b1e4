#pragma once
// Height of the launching stage under a ground position, from the stage
// profile (segments laid backwards from the starting point).
#include "model/dataset.h"

namespace girvane {

// 0 without stage segments. Before the first and beyond the last segment the
// profile is extended along that segment's line; in a gap between segments
// it is 0. A segment without length gives its start height.
Double GetStageHeight(const DataSet& ds, Double x);

}  // namespace girvane
