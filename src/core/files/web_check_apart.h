#pragma once
// Whether a state's web check took the webs apart, as its records tell it. The
// results file keeps the records, not the choice; the data file keeps the
// section conditions as they stand now, which may have been edited after the
// check. The check itself takes the flag from here too, so that a project
// shows the same webs before it is saved and after it is opened again.
#include "model/dataset.h"

namespace girvane {

// 1 when the state's records hold the right web (web 1): a check that took the
// webs apart wrote every row of it it could compute (a computed row always
// keeps its stiffener texts, "H0" at the least, whatever its stresses), any
// other check left them as reset; else 0.
Byte WebCheckApartOfRecords(const DataSet& ds, Byte state);

}  // namespace girvane
