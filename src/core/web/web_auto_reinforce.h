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
// in ascending number. A row whose two halves belong to different groups
// ends with each half holding the row's counts (its upper rows from the
// upper half's group, its lower rows and vertical stiffeners from the lower
// half's), and each half's results are those of a check with them: once
// every group has run, such halves are checked again (and logged) wherever
// another group changed their row, and a group whose half then fails runs
// its passes again. Leaves WebGroupMax as the highest group, the counts, the
// results of the state from each half's last check and the log with exactly
// WebOrderCount entries (one blank entry when there are none).
// Returns the empty text: nothing in a consistent table can fail.
String CalcWebAutoReinforce(DataSet& ds, Byte state);

// The log entry of one check of a row's side as the results of the state
// hold it.
WebOrderRecord WebOrderEntryOf(const DataSet& ds, Byte state, Byte web, Byte side, Long row,
                               Long group);

}  // namespace girvane
