#include "app/input/numbers_read_back.h"

#include <memory>

#include "app/input/number_boxes.h"

namespace girvane {

std::optional<CellPos> NumberReadBackEmpty(const DataSet& ds, const Sheet& sheet,
                                           const GridStoreAndRead& window) {
  auto stored = std::make_unique<DataSet>(ds);
  window.store(*stored, sheet);
  Sheet reopened = sheet;
  window.read(*stored, reopened);
  for (int row = 1; row <= sheet.rowCount(); ++row) {
    if (sheet.rowHidden(row)) continue;
    for (int col = 1; col <= sheet.columnCount(); ++col) {
      if (sheet.columnHidden(col) || !sheet.takesEntries(col, row)) continue;
      if (!sheet.number(col, row) || !IsBlankEntry(reopened.text(col, row))) continue;
      // The empty cell stores what the number stores: the read's empty cell
      // stands for it, and the number shows as that empty cell once left.
      Sheet emptied = sheet;
      emptied.clearCell(col, row);
      auto again = std::make_unique<DataSet>(ds);
      window.store(*again, emptied);
      if (!(*again == *stored)) return CellPos{col, row};
    }
  }
  return std::nullopt;
}

}  // namespace girvane
