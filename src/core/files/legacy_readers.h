#pragma once
// Readers of the project data file formats before the current one.
#include "files/value_reader.h"
#include "model/dataset.h"

namespace girvane {

// Reads the rest of a file of an older format version (after its version
// line) into ds; throws FileFailure like ReadDataVer15.
using LegacyReader = void (*)(ValueReader& in, DataSet& ds);

// The reader of versions 1 to 14, or nullptr while the program cannot read
// that version yet.
LegacyReader legacyReaderFor(Byte version);

}  // namespace girvane
