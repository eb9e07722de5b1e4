#pragma once
// Where the numbers of a girder grid would make a value written with the
// project no finite number: the positions summed from the lengths, the total
// weights and loads. Each names the row whose entry first makes a total
// overflow, in the column whose entry did it, so that the close is refused
// there instead of every later Save failing on a field no window shows.
// Cells without a number stand for what their store keeps.
#include <optional>

#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// 格点間距離 × 分布荷重 summed, the lengths summed, the loads summed.
std::optional<CellPos> FrameOverflowCell(const DataSet& ds, const Sheet& sheet);
// The positions from the first support's position and the spans.
std::optional<CellPos> SupportOverflowCell(const DataSet& ds, const Sheet& sheet,
                                           double firstSupportPos);
// The stage's far ends and heights from the intervals and gradients.
std::optional<CellPos> StageOverflowCell(const DataSet& ds, const Sheet& sheet);
// The sections' positions from their lengths.
std::optional<CellPos> SectionOverflowCell(const DataSet& ds, const Sheet& sheet);
// The blocks' positions, total weight and weight per length.
std::optional<CellPos> BlockOverflowCell(const DataSet& ds, const Sheet& sheet);
// A member's stiffener spacings summed (the panels left empty share what
// the sum leaves of the member's length).
std::optional<CellPos> StiffWidthsOverflowCell(const Sheet& widths);

}  // namespace girvane
