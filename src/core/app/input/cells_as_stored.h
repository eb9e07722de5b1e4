#pragma once
// A grid whose store rewrites what it takes (a thickness below the least
// one raised to it, a 0 that means "not given" kept as empty, an R end that
// takes the L end's value) shows the rewritten value once the entry is left,
// so that what the window shows at its close is what it stores. The store
// and the read the window itself runs tell what that is: the grid is stored
// into a copy of the project and read back from it.
#include <functional>
#include <span>

#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct GridStoreAndRead {
  std::function<void(DataSet&, const Sheet&)> store;
  std::function<void(DataSet&, Sheet&)> read;
};

// The given cells show what the window opened again would show after a
// close now. Only cells the close takes as they stand change: one holding a
// number, or an empty one the user did not empty; a text that is no number,
// and an emptied cell the close refuses, stay for the close to refuse. A
// cell its grid gives a meaning of its own stays as entered unless it holds
// a 0, or a number the window opened again shows as the empty cell (an R
// end typed equal to its L end). A number that would be read back as empty
// stays as typed where the empty cell would store something else. True when
// a cell changed.
bool ShowCellsAsStored(const DataSet& ds, Sheet& sheet, OwnMeanings meanings,
                       std::span<const CellPos> cells, const GridStoreAndRead& window);

}  // namespace girvane
