#pragma once
// The reaction transition figure: for every fixed support and every
// carriage chosen for display, its reaction over the launch amount as one
// coloured curve, with a legend of the support names at the right. Supports
// are numbered fixed ones first, then the carriages; the number gives the
// colour, the show flag and the reaction column.
#include <string>
#include <vector>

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

// Where the legend goes: its box's sides and height, each support's name as
// lines, the plot's right edge beside it, and the columns the rows stand
// in: each columnWidth wide, the rows up to the first end in the first
// column, the rows on to the next end in the next; rows past the last end
// have no room and are left out.
struct ReactLegendLayout {
  double left = 0, right = 0;
  double plotRight = 0;
  std::vector<std::vector<std::string>> names;
  double height = 0;
  double columnWidth = 0;
  std::vector<std::size_t> columnEnds;
};

// The legend of the band left..right hanging from top, on a page set up: as
// the band is where the shown names fit it; where they are wider, the box
// reaches further right, up to the page's edge, then left, the plot giving
// way to it, and names that are wider still break into lines; the box
// grows only as wide as it must to stay on the page, and clear of the
// caption the report writes in (the item's, from the page's middle). Rows
// that run past the page's bottom or onto the caption even in the widest
// box stand in further columns side by side, above the caption's strip, as
// few as hold them all. plotRight is the plot's own right edge.
ReactLegendLayout LayOutReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band,
                                    double plotRight);

// The legend box hanging from the top of the band: a row of 1.4 text
// heights for every support, and a line more for every line more of its
// name, down each column in turn; a hidden one leaves its row empty.
void DrawReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band,
                     const ReactLegendLayout& layout);

// Each shown support's reaction from step to step, wherever it carries the
// girder in both steps.
void DrawReactLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin);

}  // namespace girvane
