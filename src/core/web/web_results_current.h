#pragma once
// Whether the web-check results of a state may be shown: every web-result
// view and web chapter asks this before it reads a record.
#include "model/dataset.h"

namespace girvane {

// True when the results of the state (0 before, 1 after reinforcement) are
// available (see result_availability.h) and the result arrays and the panel
// table hold every (state, web, row) the views read.
bool WebResultsCurrent(const DataSet& ds, Byte state);

// True when the panel table holds both webs of every row.
bool WebPanelsHoldRows(const DataSet& ds);

}  // namespace girvane
