#pragma once
// Resisting moments and shears of every check location, position and force
// case of one state: the design force of the envelope beside the resisting
// value condensed from the stress points, and whether the resisting value
// exceeds the design force in magnitude.
#include "model/dataset.h"

namespace girvane {

// Entries 0 "M+" (design moment of case Mmax when positive), 1 "M-" (of case
// Mmin when negative), 2 "S+" and 3 "S-" (the shear forces likewise); entry 4
// always cleared; entry 5 untouched. The resisting moment is the one of the
// two fibre points nearer to zero over UnevenFactorM, the resisting shear
// that of the web point over UnevenFactorS, signed by the entry.
// General sections and plate girders read the flange fibres 0 and 3 and the
// upper web edge 1; box girders the flange points 1 and 5 at the left web and
// the left web's point 9 at the neutral axis.
String CalcSectResistOG(DataSet& ds, Byte state);
String CalcSectResistIG(DataSet& ds, Byte state);
String CalcSectResistBG(DataSet& ds, Byte state);

// Each returns the empty text, or "ErrUnevenFactor" without writing anything
// when a non-uniformity factor is 0 or less (nothing to divide by).

}  // namespace girvane
