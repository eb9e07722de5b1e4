#pragma once
// The pieces the three result charts (section forces, reactions, tip
// heights) share: the plot frame with its grid, tick numbers and titles, the
// section-length strip, the node marks and the girder outline of the force
// chart, and the colours of numbered data series.
//
// A plot rectangle is given by its left and right x and its bottom and top
// y, in logical units of a window whose y grows upwards. A value maps to
// x = L + (v - XMin)(R - L)/(XMax - XMin); on an upward axis to
// y = B + (v - YMin)(T - B)/(YMax - YMin), on a downward one to
// y = T - (v - YMin)(T - B)/(YMax - YMin), YMin on the top edge.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "figures/axis_in_use.h"
#include "figures/figure_common.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

struct ChartRect {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// Axis values onto a plot, as above: x across, up on an upward axis, down on
// a downward one.
struct PlotMapping {
  ChartRect plot;
  double xMin = 0, yMin = 0;
  double sx = 0, sy = 0;  // plot units per axis unit
  double x(double v) const { return plot.left + (v - xMin) * sx; }
  double up(double v) const { return plot.bottom + (v - yMin) * sy; }
  double down(double v) const { return plot.top - (v - yMin) * sy; }
};

// The mapping of the ranges xMin..xMax and yMin..yMax onto plot; none when
// either range is 1e-6 wide or less, where a chart draws no curve.
std::optional<PlotMapping> MapPlot(const ChartRect& plot, double xMax, double xMin, double yMax,
                                   double yMin);

// Axis direction of a chart's vertical axis.
inline constexpr Byte AxisUpward = 0;
inline constexpr Byte AxisDownward = 1;

// A grid run draws at most this many lines: a step far too small for its
// range would otherwise take hours.
inline constexpr int MaxGridLines = 10000;

// Text height of a chart's numbers, titles, legends and labels: 0.016 of
// the absolute logical height.
double ChartTextHeight(const Canvas& draw);

// The format of an axis's numbers: whole numbers for a step of 1 or more,
// else one decimal.
std::string_view ChartNumberFormat(double step);

// Logical x units of so many twips of the drawing control at its size.
double ControlTwipsToX(const Canvas& draw, double twips);

// True when the axes may be drawn: both ranges ascending, both steps not 0.
bool AxesDrawable(const AxisRange& x, const AxisRange& y);

// True when neither range is degenerate (wider than 1e-6).
bool RangesUsable(const AxisRange& x, const AxisRange& y);

// Frame, grid lines, tick numbers and titles. The grid runs start at 0 and
// go up to the upper end and down to the lower end by the step, so the line
// at 0 stands even left of or below the frame, and is drawn twice when both
// runs pass it. numbersBelowZero writes the numbers of the downward
// horizontal run; numbers those of the upward horizontal run and of every
// vertical line. An empty title is not written. The horizontal axis's title
// keeps clear of captionBoxes: the caption the report writes into the
// drawing.
void DrawGraphAxis(Canvas& draw, const ChartRect& plot, const AxisRange& x, std::string_view xTitle,
                   Byte numbersBelowZero, Byte reserved, const AxisRange& y,
                   std::string_view yTitle, Byte numbers, Byte direction,
                   std::span<const PageBox> captionBoxes = {});

// Where the texts of the section-length strip may go when their own places
// have no room: the plot under the strip, whose grid lines (the canvas's
// items before firstMark) they may lie on, but in no row its curves (the
// items from curvesFrom up to curvesTo) cross.
struct StripPlot {
  ChartRect plot;
  std::size_t firstMark = 0;
  // What the printed page holds over the drawing (its heading), which the
  // texts keep clear of as of other texts.
  std::vector<PageBox> kept = {};
  std::size_t curvesFrom = 0;
  std::size_t curvesTo = 0;
};

// Dotted boundaries of the main-girder sections between the heights bottom
// and top, with a dimension arrow, the name ("S" and its number when empty)
// and the length (FigStepFmtLength, "0.000" while empty) of each section
// near the top. A name or length that does not fit between its section's
// boundaries there stands in a row above the strip or, given the plot,
// broken into lines in it under its top edge where no curve crosses them,
// at its size.
void DrawGraphSect(Canvas& draw, const DataSet& ds, const ChartRect& band, double xMax, double xMin,
                   const std::optional<StripPlot>& below = std::nullopt);

// The plot's frame as lines the texts placed in room keep clear of, for a
// room that leaves out the items the frame was drawn among.
void AddFrameLines(FreeRoom& room, const ChartRect& plot);

// Short marks at the inner nodes on the zero line of a downward axis.
void DrawGraphNode(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin);

// The girder outline in the band: sections by the height of their kind with
// a heavy outside line, block ends as thin lines, and a wave across each
// joint of two blocks of one kind. waveFactor scales the waves' width.
void DrawGraphGirder(Canvas& draw, const DataSet& ds, const ChartRect& band, double xMax,
                     double xMin, double waveFactor);

// Colour of data series number n: the classic 16-colour palette without its
// greys and white, repeating every 13 series; a negative number is black.
Rgb GetGraphColor(long n);

}  // namespace girvane
