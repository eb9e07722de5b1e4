#pragma once
// Values derived from the entered blocks whenever the block table is stored.
#include "model/dataset.h"

namespace girvane {

// XStart and XEnd as running sums of the lengths from 0; GroupCount as the
// highest group number, at least 1; BlockTotalLength. While weights are
// entered per block: WeightPerLength = Weight / Length and BlockTotalWeight
// the sum of the weights; otherwise both 0 (the entered weights themselves
// are left as they are).
void SetBlockPositions(DataSet& ds);

}  // namespace girvane
