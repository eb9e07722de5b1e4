#pragma once
// Positions of the sections along the girder and their total length, derived
// when the section table is stored.
#include "model/dataset.h"

namespace girvane {

// XStart and XEnd as running sums of the lengths from 0, and
// SectionTotalLength.
void SetSectionPositions(DataSet& ds);

// The section-check input follows the section count: every state gets one
// left and one right end per section plus one spare element, keeping the
// entries whose indices remain (they belong to section numbers, not to
// particular sections). Without sections nothing changes.
void SizeSectCheckData(DataSet& ds);

}  // namespace girvane
