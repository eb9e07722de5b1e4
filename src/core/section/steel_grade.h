#pragma once
// Lookups by steel grade code (1 "SM400" … 8 "SM570-H"); every other code,
// 0 included, is no grade.
#include "model/types.h"

namespace girvane {

// Name of the grade; the empty text for a code that is no grade.
String GetSteelName(Byte grade);

// Yield point in N/mm² for a plate of the given thickness in mm; 0 for a code
// that is no grade. The thickness bands have no upper limit.
Double GetYieldPoint(Byte grade, Double thickness);

}  // namespace girvane
