#pragma once
// The reaction transition figure: for every fixed support and every
// carriage chosen for display, its reaction over the launch amount as one
// coloured curve, with a legend of the support names at the right. Supports
// are numbered fixed ones first, then the carriages; the number gives the
// colour, the show flag and the reaction column.
#include "draw/canvas.h"
#include "figures/chart_frame.h"
#include "model/dataset.h"

namespace girvane {

// The whole figure. False, with the drawing untouched, unless the figure's
// status and the section forces are both 1; reactions made for other counts
// than the input has now give a drawing of the stale-results message alone
// (and false). Empty table formats and a ratio that is not positive are
// repaired in the data set.
bool DrawGraphReact(Canvas& draw, DataSet& ds);

// The legend box hanging from the top of the band left..right: a row of 1.4
// text heights for every support, a hidden one leaving its row empty.
void DrawReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band);

// Each shown support's reaction from step to step, wherever it carries the
// girder in both steps.
void DrawReactLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin);

}  // namespace girvane
