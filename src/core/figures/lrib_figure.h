#pragma once
// The longitudinal-rib arrangement figure of a box girder: an elevation of
// the main girder with its nodes, stiffener panels, sections and blocks, and
// beside it dimension rows of the node intervals, the section lengths, the
// rib sizes per section and the rib runs of both flanges with their rib
// counts, for one state (0 before, 1 after reinforcement).
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "model/dataset.h"

namespace girvane {

class PackingMemo;

// Where a run of longitudinal ribs ends, measured from the start of the first
// member: its end node plus the panel widths of the member starting there.
// An end node off the main girder counts as the nearer end of the girder;
// only the panel widths the member has are added (none for a member without
// stiffener panels), so nothing outside the data is read.
Double LRibFigureRunEnd(const DataSet& ds, const LRibRecord& run);

// The lengths of the runs of one flange (0 upper, 1 lower) in a state, as the
// figure draws them: run 0 from the first node of the main girder, every
// later run from the end of the one before. Empty without runs.
std::vector<Double> LRibFigureRunLengths(const DataSet& ds, int flange, int state);

// One chain of dimension arrows over xStart to xEnd, with upperTexts above and
// lowerTexts below the intervals, each at the row's size clear of the lines
// and of the texts drawn before. A chain whose lengths add up to 0 or less
// has no scale and draws nothing. The texts above alternate between two
// heights unless the higher one would reach above ceiling (the lowest text
// of the row above); then they keep to the lower one; one that finds no
// room there stands beside its interval or a row higher, below the
// ceiling; one that finds none there is left out rather than drawn over
// another text, the sheet being to make room for it first. The texts below
// take rows downwards, as far as floor: with lowerShownElsewhere (names the
// sheet shows in another row too) as PlaceNameRows places them, one that
// finds no clear room even cut left out rather than drawn over another
// text; without it (the runs' numbers) each whole at the first clear row,
// and not drawn where none is. Returns the lowest y the texts below reach (y without them);
// crowded, when given, tells whether a text above found no clear place
// below the ceiling. With upperReach, a trial drawing: a text above with
// no clear place below the ceiling takes the first clear row over it, up
// to the sheet's top, and upperReach is set to the highest top the texts
// above reach (y without them), which the ceiling must clear for every
// one of them to stand below it.
double DrawSectBGLRibRow(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                         double y, double yFoot, double yHead,
                         std::span<const std::string> upperTexts,
                         std::span<const std::string> lowerTexts, std::span<const double> lengths,
                         int showUpper, int showLower, double ceiling = HUGE_VAL,
                         double floor = -HUGE_VAL, bool* crowded = nullptr,
                         bool lowerShownElsewhere = false, double* upperReach = nullptr);

// The step of such a row's texts: the width of "A" in their font, or
// their line's height where that is taller.
double LRibRowStep(Canvas& draw);

// The highest y the texts above such a row on the line y reach: on the
// higher of their two heights where they alternate, else on the lower.
double LRibRowTextsTop(Canvas& draw, double y, bool alternate);

// The lowest y the texts below such a row on the line y reach.
double LRibRowTextsBottom(Canvas& draw, double y);

// The elevation of the main girder in the rectangle x0..x1, y0..y1 with its
// node labels below, none of them below floor. Switches are 1 for on.
// controlWidthTwips sets the member outline's pen (10 twips on the control);
// 0 or less takes the page width. Returns the lowest y the labels reach (y0
// without them). With reachOnly, a trial drawing that asks only that; a
// memo, when given, keeps what the node rows work out for the other
// trials (DrawNodeRows).
double DrawSectBGLRibNode(Canvas& draw, const DataSet& ds, int sectionSwitch, int blockSwitch,
                          int labelSwitch, int twoRows, double x0, double y0, double x1, double y1,
                          double jointFactor, double controlWidthTwips, double floor,
                          bool reachOnly = false, PackingMemo* memo = nullptr);

// The whole figure for a state. Nothing is drawn, and false returned, unless
// the members, the section lengths or the blocks are confirmed. Empty formats
// and ratios that are not positive are repaired in the data set first.
// nodeTwoRows sets the node labels in two rows.
bool DrawSectBGLRib(Canvas& draw, DataSet& ds, Byte nodeTwoRows, int state);

}  // namespace girvane
