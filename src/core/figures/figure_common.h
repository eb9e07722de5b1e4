#pragma once
// Small pieces every figure draws with: bounded loop counts, the main
// girder's length, numbers in a figure's format, a text at a point, the thin
// black pen, a girder piece's outline, the wave that marks a joint of two
// girder blocks of one kind, and the notice of results that no longer fit
// the input.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "draw/canvas.h"
#include "model/dataset.h"
#include "model/number_format.h"
#include "model/types.h"
#include "model/used_rows.h"

namespace girvane {

// The main girder's length: the lengths of the members of the main girder
// (kind 2) among the counted ones, added in their order.
double MainGirderLength(const DataSet& ds);

// text with the current settings, its current point at (x, y).
void WriteAt(Canvas& draw, double x, double y, std::string_view text);

// The thinnest solid black pen.
void ThinBlackPen(Canvas& draw);

// The outline of a piece of girder with the current pen, as four lines:
// along the bottom from left to right, up the right side, back along the
// top and down the left side.
void DrawBox(Canvas& draw, double left, double bottom, double right, double top);

// The joint wave: eight strokes with the current pen from x at yAt(0) to x
// at yAt(1), t going by eighths, reaching x + swing·reach at t = 1/4 and
// x − swing·reach at t = 3/4 (0.7 of that at the eighths between).
void DrawJointWave(Canvas& draw, double x, double reach, const std::function<double(double)>& yAt,
                   double swing = 1.0);

// The drawing of a figure whose results no longer fit the input: only the
// stale-results message, centred on the page.
void DrawStaleChartNotice(Canvas& draw);

}  // namespace girvane
