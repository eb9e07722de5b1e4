#pragma once
// Coefficients of the patch-load buckling check of a web sub-panel under a
// roller reaction.
#include "model/types.h"

namespace girvane {

// Patch-load buckling coefficient kp for the aspect ratio α and the ratio
// ρ = c(y)/a of the load width to the panel length; 0 for ρ = 0. The fit can
// turn negative for long panels under wide loads.
Double PatchBuckleCoefPoly(Double Alpha, Double Ratio);

// Increase coefficient for column-like behaviour, a step table over the ratio
// of the ideal buckling stress to the yield point.
Double PatchBuckleCoefTable(Double X);

}  // namespace girvane
