#pragma once
// Positions of the sections along the girder and their total length, derived
// when the section table is stored.
#include "model/dataset.h"

namespace girvane {

// XStart and XEnd as running sums of the lengths from 0, and
// SectionTotalLength.
void SetSectionPositions(DataSet& ds);

}  // namespace girvane
