#pragma once
// The resisting-value lines that the section-force figure draws beside the
// design forces, and the refit of that figure's vertical scales.
#include "model/dataset.h"

namespace girvane {

// Builds the Mmax, Mmin, Smax and Smin lines of the state (0 before, 1 after
// reinforcement) from the resisting values of the sections and stiffener
// panels: points in ascending position, at most two at one position (the
// value just before it, then the one just after it), where locations meet the
// value nearest to zero; a zero point where none of the values there has the
// line's sign. Then fits FigForceScaleM and FigForceScaleS to the member-end
// forces of every step and to the lines of state 0 (and of state 1 when the
// state is 1). Returns the empty text, or "ERROR" with nothing changed when
// the girder has no section and no panel.
String MakeResistMomentFig(DataSet& ds, Byte state);

}  // namespace girvane
