#pragma once
// What opening a file of an older format version does after its reader, so
// that the project behaves as one saved in the current format.
#include "model/dataset.h"

namespace girvane {

// Applied to the project just read from a file of the given version 1 to 14:
// - the figure and print statuses that a version lacks or holds as 0 take
//   their defaults (as the current format's reader does);
// - what the version lacks and the input windows derive is derived:
//   member, section and block positions and totals (versions 1 to 3), the
//   stage profile (1 to 8), the lengths around the main girder (1 to 10);
// - versions 1 to 4 keep the empty section-dimension table of a new project
//   (they hold no dimensions; the dimension windows size it when needed);
// - after versions 10 and 11 the confirmed inputs become unconfirmed again,
//   but confirmed stiffeners stay confirmed: their rows were read, and at any
//   other status the next save would drop them.
void ConvertLegacyProject(DataSet& ds, int version);

}  // namespace girvane
