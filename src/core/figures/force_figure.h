#pragma once
// The section-force figure: the bending moment or the shear force of every
// element of the beam model along the girder, for all launching steps laid
// over each other or for one step, positive values downwards. On request it
// adds the resisting curves of the section check before and after
// reinforcement, the girder outline, the section-length strip and the node
// marks.
#include <functional>
#include <vector>

#include "draw/canvas.h"
#include "figures/chart_frame.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// Force kinds of the figure.
inline constexpr Byte ForceMoment = 0;
inline constexpr Byte ForceShear = 1;

// The whole figure. oneStep 0 draws all steps, any other value the step
// stepNo (counted from 1; 0 draws all steps, without a label). False, with
// the drawing untouched, unless the figure's status and the section forces
// are both 1. Forces made for other counts than the input has now give a
// drawing of the stale-results message alone (and false). A horizontal
// ratio that is not positive is set to 1 in the data set. The strip's texts
// and the step's label keep clear of the overlay's boxes: what the printed
// page holds over the drawing (its heading), in the drawing's logical
// units, asked for once its window and page size are set.
using ForceFigureOverlay = std::function<std::vector<PageBox>(Canvas&)>;
bool DrawGraphForce(Canvas& draw, DataSet& ds, Byte forceKind, Byte oneStep, Long stepNo,
                    const ForceFigureOverlay& overlay = {});

// The force lines in the plot rectangle on a downward axis: step stepNo
// alone, or every step for 0, each step as polylines through the element
// ends. Shear lines join each element's start to the previous element's
// end, so the jumps at the nodes are drawn; a moment line breaks where two
// elements do not meet.
void DrawGraphForceStep(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax,
                        double xMin, double yMax, double yMin, Long stepNo, Byte forceKind);

// The two resisting curves of one state (0 before, 1 after reinforcement)
// for the force kind: thin blue where the section passes at both ends of a
// segment, thick red (rose after reinforcement) elsewhere; a point without a
// value breaks the curve.
void DrawForceLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin, Byte forceKind, Byte state);

}  // namespace girvane
