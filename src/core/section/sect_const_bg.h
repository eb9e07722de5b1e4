#pragma once
// Section constants of the box girder at every check location, position and
// force case of one state.
#include "model/dataset.h"

namespace girvane {

// Fills the section results of the state (0 before, 1 after reinforcement):
// the plate data of every position with the presence of each case by its
// envelope, the rib counts at each present case's position, an effective
// width left 0 as half the width between the webs, and the gross and
// effective constants with the sixteen stress points. Returns the empty text,
// or "Err" followed by the code of every present case whose section cannot
// be formed (see CalcSectConstBG); "ErrSize" without writing anything when
// the tables do not fit the current model.
String SetSectConstBG(DataSet& ds, Byte state);

}  // namespace girvane
