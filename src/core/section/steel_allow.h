#pragma once
// Allowable stresses of one plate by steel grade code (1 "SM400" … 8
// "SM570-H"), thickness and slenderness. Lengths in mm, stresses in N/mm².
//
// Every routine sets its value to 0 first and returns a diagnostic text:
// empty when it found a value; otherwise a short code naming the rule, the
// grade and the thickness band (invalid grade, a plate of grades 1 to 4
// thicker than 100 mm, a plate too slender for its rule, or dimensions that
// leave the rule without a ratio), with the value left at 0. Callers only
// test whether the text is empty.
#include "model/types.h"

namespace girvane {

// Axial tension of a plate of thickness t.
String AllowTension(Byte grade, Double t, Double& value);

// Bending compression of a compression flange b × t with lateral buckling
// over the distance l between its lateral supports; the web is hw × tw. The
// form of the rule follows from the web-to-flange area ratio (up to 2, or
// above), the band from the flange thickness.
String AllowBendComp(Byte grade, Double b, Double t, Double hw, Double tw, Double l, Double& value);

// Shear of a plate of thickness t.
String AllowShear(Byte grade, Double t, Double& value);

// Local buckling of a free outstand: a flange of overall width B centred on
// a web of thickness tw projects (B - tw) / 2 on either side.
String AllowFreePlate(Byte grade, Double B, Double t, Double tw, Double& value);

// Local buckling of a plate of width b held by webs at both edges, stiffened
// by `ribs` longitudinal ribs (fewer than 1: unstiffened).
String AllowFlangePlate(Byte grade, Double b, Double t, Long ribs, Double& value);

}  // namespace girvane
