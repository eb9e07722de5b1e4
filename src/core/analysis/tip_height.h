#pragma once
// Heights of the girder's front end (the nose tip) and rear end in every
// step, and for every fixed support the last step before the tip reaches it,
// with the tip height against the support height. Sets the axis scales of the
// tip-height figure.
#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

// Fills TipHeightData, TipReachData, FigDispScaleX and FigDispScaleY from the
// loaded node heights of the section-force results. False, with the
// stale-results message shown and nothing changed, when those results belong
// to other model counts than the current ones.
bool CalcTipHeight(DataSet& ds, Ui& ui);

}  // namespace girvane
