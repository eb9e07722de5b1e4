#pragma once
// A number a grid's store keeps but its read shows as an empty cell (a
// width of 0 or less, stored as 0, shows empty) where the empty cell would
// keep something else stored: the close would store what the window then no
// longer shows, so the close refuses the cell instead.
#include <optional>

#include "app/input/cells_as_stored.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// The first such cell, row by row and left to right among the rows and
// columns shown that take entries; nullopt when there is none. The grid is
// stored into a copy of the project and read back from it by the window's
// own store and read.
std::optional<CellPos> NumberReadBackEmpty(const DataSet& ds, const Sheet& sheet,
                                           const GridStoreAndRead& window);

}  // namespace girvane
