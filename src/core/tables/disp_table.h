#pragma once
// The tip-height table: the launched length and the nose-tip height of every
// step, and beside the last step before the tip reaches a pier the difference
// between the tip and the pier, blue above the pier and red at or below it.
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// False when the tip heights belong to other counts than the input has now.
bool DispTableCurrent(const DataSet& ds);

void SetSpreadTabDisp(Sheet& sheet, const DataSet& ds);
void ReadTabDisp(Sheet& sheet, const DataSet& ds);

// The whole table, or the stale sheet.
void BuildDispTable(Sheet& sheet, const DataSet& ds);

}  // namespace girvane
