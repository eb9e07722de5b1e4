#pragma once
// Reads statements 1 to 192 of a project data file of the current format.
#include "files/value_reader.h"
#include "model/dataset.h"

namespace girvane {

// Reads from the reader's position (after the version line) into ds, which
// holds the start-up values. Throws FileFailure at the first statement that
// cannot be read; ds is then partly filled and must be thrown away.
void ReadDataVer15(ValueReader& in, DataSet& ds);

}  // namespace girvane
