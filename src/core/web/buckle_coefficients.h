#pragma once
// Plate constants and the buckling coefficients that every web panel check
// shares. Units: mm and N/mm².
#include "model/types.h"

namespace girvane {

inline constexpr Double kSteelModulus = 200000.0;        // E, N/mm²
inline constexpr Double kPlateStiffnessDivisor = 10.92;  // 12(1 − μ²) with μ = 0.3

// π as the checks form it, 4·arctan(1).
Double BucklePi();

// Euler plate buckling stress σe = π²E/(12(1 − μ²))·(T/b)² of a plate of
// thickness T and height b.
Double EulerPlateStress(Double thickness, Double height);

// Buckling coefficient kσ of a plate under a linearly varying edge stress with
// stress ratio ψ and aspect ratio α; 0 for ψ > 1.
Double BuckleCoefSigma(Double Psi, Double Alpha);

// Shear buckling coefficient kτ for the aspect ratio α.
Double BuckleCoefTau(Double Alpha);

}  // namespace girvane
