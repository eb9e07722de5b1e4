#pragma once
// The step figure: the launching steps first .. last one below the other on
// one landscape page, each band a side view of the set-up in that step,
// behind them a frame of the fixed supports' centre lines and the spans.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// The ground positions shown across the drawing strip, in m.
struct StepXRange {
  double min = 0.0;
  double max = 0.0;
};

// The stored range of the figure, or, where a file left it without width
// (max not above min), the range the step generation would store, taken
// from the step models without storing it.
StepXRange StepFigureXRange(const DataSet& ds);

// What the band routines and the frame share: the data set, whether its
// section forces belong to the step models (checked once per page), the
// mapping of a ground position onto x between the strip's ends x1 and x2,
// and what the texts keep clear of.
struct StepFigureScope {
  const DataSet& ds;
  StepXRange range;
  bool forcesCurrent = false;
  // What the page's texts keep clear of, shared by the frame and the bands,
  // and the boxes kept clear for what the printed page holds over it.
  FreeRoom* room = nullptr;
  std::vector<PageBox> kept;
  // The last step of the page, whose band no other follows, and how far
  // down its texts may reach.
  Long lastStep = 0;
  double lastFloor = 0;
  // The first step of the page, whose band none lies above, and how far
  // apart the bands' middle lines are. The bands are drawn from the page's
  // last up, so that a band's texts reach down to the middle line of the
  // next, clear of all it holds, and stay below the middle line of the
  // band above, which has nothing lower than its stage there.
  Long firstStep = 0;
  double pitch = 0;
  // The carriages' names standing whole on the page so far: where a band
  // has room for only one of two names whole, the other is whole here.
  std::set<std::string>* wholeNames = nullptr;
  double x(double ground, double x1, double x2) const {
    return x1 + (ground - range.min) * (x2 - x1) / (range.max - range.min);
  }
  // Whether the strip shows a ground position: a range narrower than the
  // steps (as a file may hold it) leaves out what lies beyond its ends
  // rather than draw it past the frame.
  bool shows(double ground) const { return ground >= range.min && ground <= range.max; }
  double clamp(double ground) const { return std::max(range.min, std::min(ground, range.max)); }
};

// Band slots of a page: the steps per page, or all steps when it is 0 or
// less; at least 1.
Long StepFigureSlots(const DataSet& ds);

// What the printed page holds over the drawing besides it (the caption the
// report writes in, the chapter heading where the figure takes the whole
// sheet): boxes in the drawing's logical units, asked for once its window
// and page size are set.
using StepFigureOverlay = std::function<std::vector<PageBox>(Canvas&)>;

// Draws the page of steps first .. last (counted from 1). Empty formats and
// spare ratios that are not positive are repaired in the data set first.
// While the step models do not fit the current input only the notice to
// calculate again is drawn, and the result is false. A range beyond the
// steps (first above last) draws the frame alone. The texts keep clear of
// the overlay's boxes.
bool DrawStepFigure(Canvas& draw, DataSet& ds, Long first, Long last,
                    const StepFigureOverlay& overlay = {});

// The frame in x1 .. x2 by y1 .. y2: a dash-dot centre line per fixed
// support named at both ends and one at the datum, and, while dimensions are
// shown, the entered spans and the dimension of the first support's
// distance from the datum. Pier names are textHeight high; the texts keep
// clear of the boxes of texts drawnLater, written at their own places.
void DrawStepPierLines(Canvas& draw, const StepFigureScope& scope, double x1, double y1, double x2,
                       double y2, double textHeight, std::span<const PageBox> drawnLater = {});

// The value of that distance, written once the bands are drawn, so that it
// keeps clear of them where they reach its line: beside the datum's line
// where the dimension ends, else rows lower or on the line's other side.
void DrawStepDatumValue(Canvas& draw, const StepFigureScope& scope, double x1, double y1, double x2,
                        double y2, double textHeight);

}  // namespace girvane
