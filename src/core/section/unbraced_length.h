#pragma once
// The fixed distance of a plate girder's flanges at a position: the distance
// between the crossbeams that brace the girder on either side of it in the
// beam model of one launching step.
#include <string_view>

#include "model/dataset.h"

namespace girvane {

// step counts from 1 (an envelope case's Step, 0 = none); side "L" (the
// position is a left end), "R" (a right end) or "C" (inside). Both lengths
// get the same value; an open end on either side (no crossbeam up to the
// girder's end) doubles it once. False with both lengths 0 when the step is 0
// or beyond StepCount; true otherwise, also when the length is 0 (side "C"
// outside every element, or another side text).
bool GetUnbracedLength(const DataSet& ds, Long step, Double x, std::string_view side,
                       Double& lengthUpper, Double& lengthLower);

}  // namespace girvane
