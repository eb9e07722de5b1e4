#pragma once
// Allowable stresses of plate-girder and box-girder sections: every plate of
// the cross-section (flanges, webs, longitudinal ribs) looked up in the steel
// grade tables with its own grade and dimensions, stored in kN/m² times the
// increase factor at the stress points of every present force case of one
// state.
#include "model/dataset.h"

namespace girvane {

// Plate girders, points 0 to 3: tension, lateral buckling of each flange
// over its unbraced length, local buckling of its outstands, and shear; the
// web edges take the tension allowable of the adjacent flange.
String CalcSectAllowIG(DataSet& ds, Byte state);

// Box girders, points 0 to 15: tension; the overhangs as free outstands and
// the plate between the webs (stiffened by its ribs or not) for each flange;
// the ribs as free outstands; shear. The web points take the tension
// allowable of the web's own grade and thickness for their normal stresses.
String CalcSectAllowBG(DataSet& ds, Byte state);

// Both visit every present case, storing 0 where a lookup finds no value, and
// return the texts of all failed lookups joined (empty when every lookup
// found a value).

}  // namespace girvane
