#pragma once
// A counted grid's number cell that shows no entry of the user's: a row the
// count raised, whose cells no record filled.
#include "draw/sheet.h"

namespace girvane {

// The cell, showing no number and holding nothing the user typed, pasted or
// emptied, shows `value`, the number its store keeps for it, as the window
// opened on that record would show it. A cell the user emptied stays empty
// for the close to refuse.
void ShowNumberDefault(Sheet& sheet, int col, int row, double value);

}  // namespace girvane
