#pragma once
// The buckling checks of one row of the web panel table for one state and
// one web: the upper side (the web between the top flange and the lower-side
// stiffeners) and the lower side (the web above the bottom flange, on which
// the launching rollers bear). Each divides its part of the web into
// sub-panels at the horizontal stiffeners, checks every sub-panel and stores
// the results in the state's records of that web and row.
//
// Each first clears its side of the row's records, so a sub-panel left from
// an earlier layout is never shown. A row whose input cannot be checked (a
// non-uniformity factor below 0, no panel length or web height, a stiffener
// row count above 2 or a stiffener without a position; on the lower side also
// no bearing width or web thickness) keeps that side empty. A sub-panel
// without length, height or thickness counts as computed and failed.
#include "model/dataset.h"

namespace girvane {

void CalcWebUpper(DataSet& ds, Byte state, Byte web, Long row);
void CalcWebLower(DataSet& ds, Byte state, Byte web, Long row);

}  // namespace girvane
