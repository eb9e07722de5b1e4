#pragma once
// Allowable stresses of general sections: the five allowables entered at the
// two ends of every main-girder section, carried to every check location and
// interpolated between the ends, times the increase factor.
#include "model/dataset.h"

namespace girvane {

// Writes the tension, compression and shear allowables of points 0 to 3 of
// every force case 0 to 4 of the state wherever a main-girder section covers
// the position (present or not), and clears Present at the sections that are
// not of the main girder. Always returns the empty text.
String CalcSectAllowOG(DataSet& ds, Byte state);

}  // namespace girvane
