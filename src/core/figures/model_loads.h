#pragma once
// The load panel of the model figure: rows of hatched bars for the
// distributed weights and arrows for the counterweights.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "draw/canvas.h"
#include "model/dataset.h"

namespace girvane {

// One row of bars in the box (x0, y0)-(x1, y1) over the base line y0. scale
// is the row's share of the common scale: the row's largest value reaches
// y0 + (y1 - y0) x scale. Values are written with FigModelFmtWeight when
// showValues is 1, by turns on the first and second line above the row's
// top, else on the other or a line further up, no line's top above
// valuesTop (by default three lines above the row's top); a value with no
// clear line there is not drawn. Nothing is drawn while the lengths sum to
// 0 or less or no value is positive. How many values found no clear line.
std::size_t DrawWeightRow(Canvas& draw, const DisplaySettings& settings, double x0, double y0,
                          double x1, double y1, double scale, std::span<const double> lengths,
                          std::span<const double> values, int showValues, double invRatio,
                          std::optional<double> valuesTop = std::nullopt);

// Arrows from y1 down to y0 at the counterweights' nodes, with their weights
// ("100.000kN") and names ("CW1=") above. A counterweight on no node of the
// girder is not drawn.
void DrawCounterWeights(Canvas& draw, const DataSet& ds, double x0, double y0, double x1, double y1,
                        std::span<const Long> nodes, std::span<const std::string> names,
                        std::span<const double> weights, int showValues);

}  // namespace girvane
