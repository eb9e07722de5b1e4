#pragma once
// Section constants of the plate girder at every check location, position
// and force case of one state.
#include "model/dataset.h"

namespace girvane {

// The web height from the plate girder's constant girder height, less each
// flange thickness that lies inside it. False, with the height 0, when no
// girder height is given.
bool GetWebHeightIG(const DataSet& ds, Double Tfu, Double Tfl, Double& height);

// Fills the section results of the state (0 before, 1 after reinforcement):
// the plate data of every position (every filled case present), the fixed
// distances left 0 in the input from the crossbeams of the case's step, and
// the constants and four stress points of the three-plate section. Returns
// the empty text, or "Err" followed by the code of every present case whose
// plates have no area; "ErrSize" without writing anything when the tables do
// not fit the current model.
String SetSectConstIG(DataSet& ds, Byte state);

}  // namespace girvane
