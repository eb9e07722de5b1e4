#pragma once
// Section constants of the general girder type: the entered constants of the
// section ends carried to every check location, position and force case,
// taken from the row of the end that describes the position or interpolated
// between the two ends of the section.
#include "model/dataset.h"

namespace girvane {

// Fills the section results of the state. A height correction of 0 or less
// in a row it uses is stored back into the row as 1.0. Returns the empty
// text, or "Err" followed by the code of every case that would have to be
// interpolated between two positions that coincide; "ErrSize" without
// writing anything when the tables do not fit the current model.
String SetSectConstOG(DataSet& ds, Byte state);

}  // namespace girvane
