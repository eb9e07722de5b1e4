#pragma once
// The five blocks of a project data file of the older format versions 1 to
// 14, each read by itself from the reader's position in the file:
//   A  status table, basic conditions, members, fixed supports, stage, sections
//   B  blocks, stiffeners, moving supports, counterweights, step control
//   C  section-check and web-check conditions, section dimensions, ribs,
//      web panel table (versions 5 to 14)
//   D  display settings of figures and tables (versions 9 to 14)
//   E  cover page, report font, report items and options (versions 8 to 14)
// Each reads exactly the values its version holds and leaves every other
// member as it is; each throws FileFailure at the first value it cannot read.
#include "files/value_reader.h"
#include "model/dataset.h"

namespace girvane {

void ReadLegacyBlockA(ValueReader& in, DataSet& ds, int version);
void ReadLegacyBlockB(ValueReader& in, DataSet& ds, int version);
void ReadLegacyBlockC(ValueReader& in, DataSet& ds, int version);
void ReadLegacyBlockD(ValueReader& in, DataSet& ds, int version);
void ReadLegacyBlockE(ValueReader& in, DataSet& ds, int version);

}  // namespace girvane
