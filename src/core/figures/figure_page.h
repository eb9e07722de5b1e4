#pragma once
// Where a printed figure goes on its sheet: a fixed rectangle by paper and
// orientation of the figure's report item, the same for the figure windows'
// prints and the report's figure pages.
#include <cstddef>

#include "draw/picture_placement.h"
#include "model/types.h"

namespace girvane {

// The strip along the paper's edges that printers leave blank, in mm: a
// text placed in it may be cut off on paper.
inline constexpr double PrinterBorderMm = 5;

// The rectangle (left, top, width, height) of the figure on a page width by
// height, in the unit of the page size. Paper 9 A4, 8 A3; orientation 0
// portrait, 1 landscape. A2 (66) takes the whole page less the printer's
// border on every side; any other paper or orientation the whole page.
PlacedRect FigurePageRect(Long paperCode, Byte orientation, double width, double height);

// How the figure's picture goes into that rectangle: the model, section-
// force and stiffener figures keep their proportions (10), the step,
// reaction and tip-height figures fill it (11). itemIndex is the figure's
// report item.
int FigurePlacementMode(std::size_t itemIndex);

}  // namespace girvane
