#pragma once
// The "NGへ" button of the section tables: rows whose verdict cell reads
// "NG", and the jump from the active row to the next of them.
#include <optional>

#include "draw/sheet.h"
#include "ui/ui.h"

namespace girvane {

// True when a row from firstRow on reads "NG" in verdictCol.
bool SheetHoldsNg(const Sheet& sheet, int verdictCol, int firstRow);

// The first "NG" row below activeRow; past the last row the search starts
// once more from firstRow. nullopt when no row reads "NG".
std::optional<int> NextNgRow(const Sheet& sheet, int verdictCol, int firstRow, int activeRow);

// The verdict cell the button makes active; without any "NG" the user is
// told "NGはありません" and nothing moves.
std::optional<CellPos> JumpToNextNg(const Sheet& sheet, int verdictCol, int firstRow, int activeRow,
                                    Ui& ui);

}  // namespace girvane
