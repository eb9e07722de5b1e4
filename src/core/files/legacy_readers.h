#pragma once
// Readers of the project data file formats before the current one.
#include "files/value_reader.h"
#include "model/dataset.h"

namespace girvane {

// Reads the rest of a file of an older format version (after its version
// line) into ds; throws FileFailure like ReadDataVer15.
using LegacyReader = void (*)(ValueReader& in, DataSet& ds);

void ReadDataVer1(ValueReader& in, DataSet& ds);
void ReadDataVer2(ValueReader& in, DataSet& ds);
void ReadDataVer3(ValueReader& in, DataSet& ds);
void ReadDataVer4(ValueReader& in, DataSet& ds);
void ReadDataVer5(ValueReader& in, DataSet& ds);
void ReadDataVer6(ValueReader& in, DataSet& ds);
void ReadDataVer7(ValueReader& in, DataSet& ds);
void ReadDataVer8(ValueReader& in, DataSet& ds);
void ReadDataVer9(ValueReader& in, DataSet& ds);
void ReadDataVer10(ValueReader& in, DataSet& ds);
void ReadDataVer11(ValueReader& in, DataSet& ds);
void ReadDataVer12(ValueReader& in, DataSet& ds);
void ReadDataVer13(ValueReader& in, DataSet& ds);
void ReadDataVer14(ValueReader& in, DataSet& ds);

// The reader of versions 1 to 14, or nullptr for any other version.
LegacyReader legacyReaderFor(Byte version);

}  // namespace girvane
