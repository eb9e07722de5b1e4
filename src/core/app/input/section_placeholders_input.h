#pragma once
// The windows of the girder types that cannot be chosen yet: three empty
// windows (deck-plate plate girder, deck-plate box girder, open box) and the
// simplified all-section window, whose grid is laid out but neither read nor
// stored.
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr int ALLGColumnCount = 17;

// The store of the three empty windows: nothing to store, always true.
bool WriteInSectStub();

// Headings, cell types (grades 1 to 4, or 1 to 8 for -H steels), colours and
// the line under every section's second row; the cells are locked, since
// nothing reads them back.
void SetSpreadInSectALLG(const DataSet& ds, Sheet& sheet);

}  // namespace girvane
