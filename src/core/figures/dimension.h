#pragma once
// A chain of dimension lines: segments laid end to end over a given x range,
// each with open arrowheads, extension lines, its length above the line and
// optionally a label below it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "draw/canvas.h"
#include "figures/text_place.h"
#include "model/display_settings.h"

namespace girvane {

// One chain: its x range, the heights of its dimension line, of the feet of
// its extension lines and of its reference (the extension lines reach
// halfway from the line to it), its segments and what it writes.
struct DimensionChain {
  double xStart = 0, xEnd = 0;
  double yLine = 0, yFoot = 0, yRef = 0;
  std::span<const std::string> labels;
  std::span<const double> lengths;
  int showLabels = 0, showLengths = 0;
  // The highest its values may reach, in rows above the line where a row
  // has no room for them; without it, as far above the line as the
  // extension lines reach below it.
  std::optional<double> valuesTop;
  // How many rows below the line a label may take, and into how many lines
  // it may break, before it is cut at its front.
  int labelRows = 2;
  int labelLines = 3;
  // The lowest its labels may reach; without it, the window's bottom.
  std::optional<double> labelsBottom;
  // Where labels placed one after another cut some, they are tried packed
  // as crowded node names are, narrow between their neighbours.
  bool packLabels = false;
  // Where a length finds no clear place in its rows, it is drawn aside as
  // PlaceValuesApart places it, up to this height, rather than left out:
  // set where a figure draws the chain it keeps, or finds how high the
  // lengths so drawn reach; the trials that count the rows its lengths
  // need leave it unset, and count such a length as one more row wanted.
  std::optional<double> valuesAsideTop;
};

// Lengths are written with FigModelFmtDim, labels shown only when both
// showLabels and FigModelShowName are 1; heads are |window height| / 150
// divided by FigModelRatioH (a ratio of 0 or less counts as 1). A chain whose
// lengths sum to 0 or less, or that has no segment, draws nothing.
void DrawDimension(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                   double yLine, double yFoot, double yRef, std::span<const std::string> labels,
                   std::span<const double> lengths, int showLabels, int showLengths);

// The two halves of DrawDimension, for a figure that draws the lines of all
// its chains before any of their texts, so that every text keeps clear of
// every chain's lines. A label with no room whole is cut at its front;
// where the labels placed along the chain leave some cut, they are placed
// from its end, from both ends by turns, and those of the shortest
// segments first as well, and the placing that leaves fewest without a
// clear place, then fewest cut, is drawn. A length with no clear place
// up to the chain's values top is not drawn: DrawDimensionTexts gives how
// many were, so that a figure can give them more rows.
void DrawDimensionLines(Canvas& draw, const DisplaySettings& settings, const DimensionChain& chain);
std::size_t DrawDimensionTexts(Canvas& draw, const DisplaySettings& settings,
                               const DimensionChain& chain);

// A value written over a line: centred on x.
struct LineValue {
  double x = 0;
  std::string text;
};

// Values over a line whose first row has its top offset rows above base
// and whose rows are step apart upwards: value i by turns on the first and
// second row, else on the other, else on a row further up whose top stays
// at or below top, each clear of what is drawn and apart from the others
// (at least gap beside each other in a row). Where no such choice is
// found, each takes the first place the values before it leave clear. A
// value with no clear place is not drawn, never over another; with
// asideTop, once the others stand, it is tried at its places shifted along
// their rows as far as it still spans its x, the nearer shift first, then
// in the rows above them up to asideTop, shifted as well, and is drawn at
// the first clear one. How many values had no clear place of their own
// (drawn aside or not), for the figure to give them more rows. In the
// current font.
std::size_t PlaceValuesApart(Canvas& draw, const FreeRoom& room, std::span<const LineValue> values,
                             double base, double step, double offset, double top, double gap,
                             std::optional<double> asideTop = std::nullopt);

// Where the labels of a chain whose line and reference are at these heights
// end downwards in their first row, in the dimension font (set): a chain
// below keeps its values under it.
double DimensionLabelRowBottom(Canvas& draw, double yLine, double yRef);

// The step between the rows of a chain's texts, in the dimension font (set).
double DimensionRowStep(Canvas& draw);

// How many rows above its line a chain's values need at the least: one
// where each stands apart from its neighbours in one row within the
// window, else two, as they stand by turns. In the dimension font (set).
int DimensionValueRows(Canvas& draw, const DisplaySettings& settings, const DimensionChain& chain);

}  // namespace girvane
