#pragma once
// The tip-height figure: the height of the girder's front end in every
// launching step over the launch amount, with the piers drawn where the tip
// arrives at them and, beside each pier, the tip height, the pier height and
// their difference at that moment. Heights are plotted in mm, launch amounts
// in m.
#include "draw/canvas.h"
#include "figures/chart_frame.h"
#include "model/dataset.h"

namespace girvane {

// The whole figure. False, with the drawing untouched, unless the section
// forces and the figure's status are both 1; heights made for other counts
// than the input has now give a drawing of the stale-results message alone
// (and false). Empty table formats and ratios that are not positive are
// repaired in the data set.
bool DrawGraphDisp(Canvas& draw, DataSet& ds);

// Each pier right of the axis's lower end: a hollow triangle hanging from
// its top, a dotted line across the plot, its name, and three notes (tip
// height, pier height, difference, in mm) in one right-aligned column,
// right of the line unless they would reach the plot's right edge.
void DrawDispInfo(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                  double yMax, double yMin);

// The front-end height from step to step in red; not clipped to the axes.
void DrawDispLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                  double yMax, double yMin);

// The field the notes' values are fitted into for a height range d in mm:
// "@@" below 10 up to "@@@@@@" up to 100000, none above.
const char* DispNoteField(double d);

}  // namespace girvane
