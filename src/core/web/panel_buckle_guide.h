#pragma once
// Buckling checks of a lower web sub-panel under normal stress, shear and the
// roller reaction by the erection guideline (2001 and 2012 editions) and by
// the construction handbook.
#include "model/types.h"
#include "web/panel_check_records.h"

namespace girvane {

// Lower-panel methods that select the guideline edition.
inline constexpr Byte kGuideEdition2001 = 1;
inline constexpr Byte kGuideEdition2012 = 2;

// Checks the sub-panel by the guideline; edition is kGuideEdition2001 or
// kGuideEdition2012 (another value writes neither the bending nor the shear
// critical stress, nor SF and Nu, and a ratio over a required factor that is
// not positive is 0). SigmaF is filled from Grade and T when it is 0. A
// sub-panel on which nothing acts gets Computed 0 and OK 1; one without a
// yield point counts as checked and failed.
void CalcPanelBuckleGuide(GuideCheckRecord& rec, Byte edition);

// Checks the sub-panel by the handbook's interaction formula; SF holds the
// interaction sum and NuRatio its reciprocal.
void CalcPanelBuckleHandbook(GuideCheckRecord& rec, Double allowIncFactor);

}  // namespace girvane
