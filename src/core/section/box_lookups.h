#pragma once
// Position lookups of box-girder sections: the web height from the girder
// height, the number of longitudinal ribs at a position, and the (zero)
// unbraced length of a box.
#include <string_view>

#include "model/dataset.h"

namespace girvane {

// side "L" takes GirderHeightBGL, "R" GirderHeightBGR (any other text keeps
// the height passed in); a positive girder height less each flange thickness
// that lies inside it gives true; otherwise the height becomes 0 and false.
bool GetWebHeightBG(const DataSet& ds, std::string_view side, Double Tfu, Double Tfl,
                    Double& height);

// The numbers of upper and lower longitudinal ribs at girder position x in
// the state. The runs lie end to end from LengthBeforeMain; side "L" takes
// the run that begins at a boundary, "R" and "C" the one that ends there; a
// position outside every run, a state without runs or another side text
// gives 0.
void GetRibIntervalBG(const DataSet& ds, Byte state, Double x, std::string_view side,
                      Long& upperCount, Long& lowerCount);

// A box has no unbraced length: both lengths 0; true when step is a step of
// the model (1 to StepCount).
bool GetUnbracedLengthBG(const DataSet& ds, Long step, Double& lengthUpper, Double& lengthLower);

}  // namespace girvane
