#pragma once
// Working records of the web sub-panel buckling checks. The panel checks fill
// one per sub-panel, run the check on it and copy its values into the web-check
// results; these records are never stored. Units: mm, N/mm² and N.
#include "model/types.h"

namespace girvane {

// Plate buckling under edge normal stresses and shear (upper web, and a lower
// web without roller reaction).
struct SpecCheckRecord {
  Double A = 0;          // in: sub-panel length a
  Double WebHeight = 0;  // in: total web height, carried for the caller
  Double B = 0;          // in: sub-panel height b
  Double T = 0;          // in: web thickness
  Double AllowInc = 0;   // in: allowable-stress increase factor
  Double Sigma1 = 0;     // in/out: edge normal stress, compression positive
  Double Sigma2 = 0;     // in/out: the other edge; the larger ends in Sigma1
  Double Tau = 0;        // in: shear stress
  Double Alpha = 0;      // a/b
  Double Psi = 0;        // σ2/σ1
  Double Eta = 0;        // τ/σ1
  Double KSigma = 0;
  Double KTau = 0;
  Double SigmaE = 0;   // Euler plate buckling stress
  Double SigmaCr = 0;  // σe·kσ
  Double TauCr = 0;    // σe·kτ
  Double ParamR = 0;   // buckling parameter R
  Double Nu = 0;       // existing buckling safety factor ν
  Double NuB = 0;      // required buckling safety factor νb
  Double NuRatio = 0;  // ν/νb
  Byte OK = 0;         // 1 passes
  Byte Computed = 0;   // 1 checked, 0 nothing to check
};

// Patch-load buckling of a lower sub-panel under a roller reaction.
struct DastCheckRecord {
  Byte LoadCase = 0;     // in: 0 H, 1 HZ, 2 S
  Byte TensionMode = 0;  // in: no compression: 0 no check, 1 shear and patch load, 2 with tension
  Byte FlangeMode = 0;   // in: 1 spreads the load through the lower flange as well
  Double A = 0;          // in: sub-panel length a
  Double B = 0;          // in: sub-panel height b
  Double WebHeight = 0;  // in: web height h
  Double T = 0;          // in: web thickness
  Double UpperFlangeThick = 0;  // in: carried for the caller
  Double LowerFlangeThick = 0;  // in: lower flange thickness tf
  Double Y1 = 0;                // in: loaded edge to the near edge of the sub-panel
  Double Y2 = 0;                // in: loaded edge to the far edge
  Double C = 0;                 // in: bearing width c
  Byte Grade = 0;               // in: steel grade code
  Double SigmaF = 0;            // in/out: yield point; 0 takes it from Grade and T
  Double SigmaLoaded = 0;       // in/out: normal stress at the loaded edge, compression positive
  Double SigmaFar = 0;          // in/out: normal stress at the opposite edge
  Double Tau = 0;               // in: shear stress
  Double Reaction = 0;          // in: roller reaction, N
  Double SigmaX1 = 0;
  Double SigmaX2 = 0;
  Double SigmaY1 = 0;
  Double SigmaY2 = 0;
  Double CY1 = 0;
  Double CY2 = 0;
  Double Alpha = 0;
  Double PsiWeb = 0;
  Double Psi = 0;
  Double SigmaE = 0;
  Double KSigmaX = 0;
  // 1 when a sub-panel without compression, to be checked with its tensile
  // stresses, was checked for shear and the patch load alone because those
  // stresses give the check no real value; 0 otherwise.
  Double SpareA = 0;
  Double KP1 = 0;
  Double KP2 = 0;
  Double KTau = 0;
  Double P1 = 0;
  Double P2 = 0;
  Double P1Ki = 0;
  Double P2Ki = 0;
  Double PKi = 0;
  Double SigmaX1Ki = 0;
  Double SigmaY1Ki = 0;
  Double TauKi = 0;
  Double SpareB = 0;
  Double SigmaV0 = 0;
  Double SigmaVKi0 = 0;
  Double SigmaV = 0;
  Double SigmaVKi = 0;
  Double FTau = 0;
  Double LambdaV = 0;
  Double Kappa = 0;
  Double VorhNuB0 = 0;
  Double VorhNuB = 0;
  Double RatioKiX = 0;
  Double RatioKiY = 0;
  Double ErfNuBX = 0;
  Double ErfNuBY = 0;
  Double ErfNuBTau = 0;
  Double ErfNuB0 = 0;
  Double ErfNuB = 0;
  Double NuRatio0 = 0;
  Double NuRatio = 0;  // VorhNuB/ErfNuB, the basis of the verdict
  Byte OK = 0;
  Byte Computed = 0;  // 1 checked, 2 not needed
};

// Lower sub-panel by the erection guideline (2001, 2012) or the handbook.
struct GuideCheckRecord {
  Byte FlangeMode = 0;          // in: 1 widens the bearing by the lower flange
  Double NuRequired = 0;        // in: required safety factor of the guideline
  Double A = 0;                 // in: sub-panel length a
  Double B = 0;                 // in: sub-panel height b
  Double C = 0;                 // in: bearing width c
  Double WebHeight = 0;         // in: web height h
  Double T = 0;                 // in: web thickness
  Double UpperFlangeThick = 0;  // in: carried for the caller
  Double LowerFlangeThick = 0;  // in: lower flange thickness tf
  Byte Grade = 0;               // in: steel grade code
  Double SigmaF = 0;            // in/out: yield point; 0 takes it from Grade and T
  Double SigmaLoaded = 0;       // in: normal stress at the loaded edge, compression positive
  Double SigmaFar = 0;          // in: normal stress at the opposite edge
  Double Y1 = 0;                // in: loaded edge to the near edge of the sub-panel
  Double Y2 = 0;                // in: loaded edge to the far edge
  Double Reaction = 0;          // in: roller reaction, N
  Double CEff = 0;              // bearing width used c′
  Double Alpha = 0;
  Double SigmaX0 = 0;  // larger edge normal stress
  Double SigmaX1 = 0;  // smaller one
  Double SigmaP0 = 0;  // vertical stress at the near edge
  Double SigmaP1 = 0;  // vertical stress at the far edge
  Double SigmaC = 0;   // pure compression part
  Double SigmaB = 0;   // pure bending part
  Double Tau = 0;      // in: shear stress
  Double ACr = 0;      // effective length
  Double PsiP = 0;
  Double EtaP = 0;
  Double SigmaE = 0;
  Double KP = 0;
  Double KC = 0;
  Double KB = 0;
  Double KTau = 0;
  Double RP = 0;
  Double RC = 0;
  Double RB = 0;
  Double RTau = 0;
  Double FactorP = 0;
  Double FactorC = 0;
  Double FactorB = 0;
  Double FactorTau = 0;
  Double SigmaPCr = 0;
  Double SigmaCCr = 0;
  Double SigmaBCr = 0;
  Double TauCr = 0;
  Double SF = 0;       // existing safety factor (handbook: the interaction sum)
  Double Nu = 0;       // required safety factor as used
  Double NuRatio = 0;  // ratio on which the verdict rests
  Byte OK = 0;
  Byte Computed = 0;  // 1 checked, 0 nothing loads the sub-panel
};

}  // namespace girvane
