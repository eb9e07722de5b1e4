#pragma once
// A chain of dimension lines: segments laid end to end over a given x range,
// each with open arrowheads, extension lines, its length above the line and
// optionally a label below it.
#include <span>
#include <string>

#include "draw/canvas.h"
#include "model/display_settings.h"

namespace girvane {

// Lengths are written with FigModelFmtDim, labels shown only when both
// showLabels and FigModelShowName are 1; heads are |window height| / 150
// divided by FigModelRatioH (a ratio of 0 or less counts as 1). A chain whose
// lengths sum to 0 or less, or that has no segment, draws nothing.
void DrawDimension(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                   double yLine, double yFoot, double yRef, std::span<const std::string> labels,
                   std::span<const double> lengths, int showLabels, int showLengths);

}  // namespace girvane
