#pragma once
// The result tables of the section check, allocated for the current model.
#include "model/dataset.h"

namespace girvane {

// Allocates the eight section-check tables afresh, all zero, for the current
// counts (the panel tables only when the main-girder run is not empty, else
// they stay as they are), discarding the results of both states, and records
// these counts in SectCheckCounts of both states. False, with nothing
// changed, when there is no section, block or member.
bool AllocSectCheck(DataSet& ds);

}  // namespace girvane
