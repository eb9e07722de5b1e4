#pragma once
// Whether the member, section and block tables describe the same girder:
// the same total length, and the changes of kind (launching nose, connection
// structure, main girder) at the same places along it.
#include "model/dataset.h"

namespace girvane {

// Raises sectCode / blockCode to 2 when the section / block total differs
// from the member total by more than 1e-4 m, else to 1 when the lengths of
// corresponding kind runs differ; never lowers a code. The caller sets both
// to 0 first.
void CheckLength(const DataSet& ds, Byte& sectCode, Byte& blockCode);

}  // namespace girvane
