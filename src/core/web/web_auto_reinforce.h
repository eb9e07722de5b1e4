#pragma once
// The automatic stiffener reinforcement of the web check: the rows of each
// reinforcement group are checked together, starting from the stiffeners
// entered for the group's first row, and the group's stiffening is stepped
// along the chosen sequences while any checked sub-panel fails. Every check
// is written to the procedure log WebOrderLog.
#include "model/dataset.h"

namespace girvane {

// Runs the reinforcement of the state (the web check after reinforcement
// calls it with 1; the stiffener counts of that state are set and stepped).
// Group numbers are labels: every whole number forms a group, and groups run
// in ascending number. Leaves WebGroupMax as the highest group, the counts,
// the results of the state from each group's last pass and the log with
// exactly WebOrderCount entries (one blank entry when there are none).
// Returns the empty text: nothing in a consistent table can fail.
String CalcWebAutoReinforce(DataSet& ds, Byte state);

// The log entry of one check of a row's side as the results of the state
// hold it.
WebOrderRecord WebOrderEntryOf(const DataSet& ds, Byte state, Byte web, Byte side, Long row,
                               Long group);

}  // namespace girvane
