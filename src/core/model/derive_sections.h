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
// particular sections). Without sections nothing changes. True when entries
// were added: sections whose dimensions were never entered.
bool SizeSectCheckData(DataSet& ds);

// The dimension items of the general, plate and box girders that were
// confirmed become required and unconfirmed again: sections were added
// without dimensions, and no check may run on plates of no size.
void MarkSectDimensionsUnentered(DataSet& ds);

}  // namespace girvane
