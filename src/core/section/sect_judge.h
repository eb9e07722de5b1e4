#pragma once
// Verdicts of the section check: every stress point of every present force
// case of one state is judged against its allowables with the combined-stress
// rule, gets its resisting moment and shear, and each case gets its summary
// and pass flag (1 passes, 0 fails; a case that is not present passes).
#include "model/dataset.h"

namespace girvane {

// Largest combined-stress ratio (σ/σta)² + (τ/τa)² that passes.
inline constexpr Double kCombinedRatioLimit = 1.2;

// General sections, points 0 to 3, compression against the entered
// compressive allowable.
String CalcSectJudgeOG(DataSet& ds, Byte state);
// Plate girders, points 0 to 3, compression against the smaller of the
// compressive and the local-buckling allowable.
String CalcSectJudgeIG(DataSet& ds, Byte state);
// Box girders, points 0 to 15 in the upper, lower and web groups.
String CalcSectJudgeBG(DataSet& ds, Byte state);

// Each returns the empty text, or "ErrZeroAllow" followed by the code of
// every present case with a point whose tensile or shear allowable is 0 (or,
// for box girders, a governing normal allowable of 0), which leaves a ratio
// of the rule undefined; such a point fails.

// The bending moment at which the point's normal stress reaches sigmaAllow
// (signed like the moment that loads it), reduced for the point's shear
// ratio above 0.45 by sqrt(1.2 - r²); 0 at a point on the neutral axis.
Double CalcResistMoment(Double inertia, Double posY, Double sigmaAllow, Double tau,
                        Double tauAllow);

// The shear force at which a point of shear area shearCoef reaches tauAllow.
Double CalcResistShear(Double shearCoef, Double tauAllow);

// The same for a box point of shear stress shearCoef per unit force; a point
// that carries no shear limits nothing (±1e100 by the sign of tauAllow).
Double CalcResistShearBG(Double shearCoef, Double tauAllow);

}  // namespace girvane
