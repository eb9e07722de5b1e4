#pragma once
// Buckling check of one web sub-panel under edge normal stresses and shear by
// the highway-bridge formula.
#include "web/panel_check_records.h"

namespace girvane {

// Checks the sub-panel that rec describes and fills its outputs. Sigma1 and
// Sigma2 may be rewritten: zeroed when neither compresses, exchanged so that
// Sigma1 is the larger. Computed is 0 when nothing loads the sub-panel; the
// other outputs then keep what they held.
void CalcPanelBuckleSpec(SpecCheckRecord& rec);

}  // namespace girvane
