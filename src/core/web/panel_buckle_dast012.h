#pragma once
// Patch-load buckling check of a lower web sub-panel under a roller reaction,
// with edge normal stresses and shear, by DASt-Richtlinie 012.
#include "model/types.h"
#include "web/panel_check_records.h"

namespace girvane {

// Checks the sub-panel that rec describes and fills its outputs. SigmaF is
// filled from Grade and T when it is 0; SigmaLoaded or SigmaFar becomes 0.001
// when it is 0 and the web's stress ratio would divide by it. With
// dastAllowInc = 1 the required safety factors are divided by allowIncFactor.
// A sub-panel without a yield point, or whose patch load meets a critical load
// of 0 or less, counts as checked and failed. A sub-panel without compression
// whose tensile stresses (TensionMode 2) leave the comparison stresses without
// a real value is checked as with TensionMode 1, for shear and the patch load
// alone, and marked by SpareA = 1.
void CalcPanelBuckleDast012(DastCheckRecord& rec, Byte dastAllowInc, Double allowIncFactor);

// Reduction factor κ = σG/σF of the comparison stress for the slenderness λ.
Double DastReductionFactor(Double lambda);

}  // namespace girvane
