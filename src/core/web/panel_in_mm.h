#pragma once
// One half of a web panel row in the units of the buckling checks and of the
// report's panel sketch: lengths in mm, stresses in N/mm² with the given
// non-uniformity factors applied.
#include "model/check_input.h"

namespace girvane {

struct PanelInMm {
  Double L = 0, Hw = 0, C = 0, T = 0, TU = 0, TL = 0;  // C: bearing width
  int NU = 0, NL = 0, NV = 0;  // horizontal stiffener rows, vertical stiffeners
  Double PU1 = 0, PU21 = 0, PU22 = 0, PL1 = 0, PL21 = 0, PL22 = 0;
  Double SigmaU = 0, SigmaL = 0, Tau = 0;
  Double EU = 0, EL = 0;  // escape of each flange's thickness inward
};

// The half in state's stiffener layout; factorM scales the normal stresses,
// factorS the shear stress.
PanelInMm PanelInMmOf(const WebPanelPartRecord& h, Byte state, Double factorM, Double factorS);

}  // namespace girvane
