#pragma once
// Bending and shear stresses at the stress points of every present force
// case of one state (0 before, 1 after reinforcement), from the envelope's
// moment and shear force of the same location, position and case, times the
// non-uniformity factors. Tension is positive.
#include "model/dataset.h"

namespace girvane {

// General sections and plate girders: points 0 to 3; the shear stress is the
// shear force over the point's shear area (none where the area is 0).
String CalcSectStressOG(DataSet& ds, Byte state);
String CalcSectStressIG(DataSet& ds, Byte state);

// Box girders: points 0 to 15; the shear stress is the shear force times the
// point's shear stress per unit force.
String CalcSectStressBG(DataSet& ds, Byte state);

// Each returns the empty text, or "ErrInertia" followed by the code of every
// present case whose second moment of area is 0 (an entered I of zero), which
// gives no bending stress; such a case is left as it was.

}  // namespace girvane
