/*
 * Searches one column of a sheet for cells that read exactly "NG". SheetHoldsNg tells whether any
 * such row exists from firstRow on. NextNgRow finds the next one after activeRow, wrapping back to
 * firstRow. JumpToNextNg combines the two, showing a message when there is nothing to find.
 */
#include "tables/ng_search.h"

namespace girvane {

namespace {

bool IsNg(const Sheet& sheet, int col, int row) {
  return sheet.text(col, row) == "NG";
}

}  // namespace

bool SheetHoldsNg(const Sheet& sheet, int verdictCol, int firstRow) {
  // A verdict column outside the sheet finds nothing and scans no rows.
  if (verdictCol < 1 || verdictCol > sheet.columnCount()) return false;
  for (int row = std::max(firstRow, 1); row <= sheet.rowCount(); ++row)
    if (IsNg(sheet, verdictCol, row)) return true;
  return false;
}

std::optional<int> NextNgRow(const Sheet& sheet, int verdictCol, int firstRow, int activeRow) {
  if (verdictCol < 1 || verdictCol > sheet.columnCount()) return std::nullopt;
  const int last = sheet.rowCount();
  // The first pass runs from the row after activeRow to the end, and the second restarts at
  // firstRow. With NG at rows 5 and 12, activeRow 10 gives 12, and activeRow 12 wraps to give 5.
  for (int row = std::max(activeRow + 1, 1); row <= last; ++row)
    if (IsNg(sheet, verdictCol, row)) return row;
  for (int row = std::max(firstRow, 1); row <= last; ++row)
    if (IsNg(sheet, verdictCol, row)) return row;
  return std::nullopt;
}

std::optional<CellPos> JumpToNextNg(const Sheet& sheet, int verdictCol, int firstRow, int activeRow,
                                    Ui& ui) {
  if (!SheetHoldsNg(sheet, verdictCol, firstRow)) {
    ui.message("NGはありません", "確認", Icon::Information);
    return std::nullopt;
  }
  if (auto row = NextNgRow(sheet, verdictCol, firstRow, activeRow))
    return CellPos{verdictCol, *row};
  return std::nullopt;
}

}  // namespace girvane
