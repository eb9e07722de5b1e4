#pragma once
// The overturning check of the report: per launching step the overturning
// and resisting moments, their ratio and "NG" where the ratio does not exceed
// the allowable safety factor; table 1 from the step generation, table 2 with
// the deformation of the tip.
#include "report/report_context.h"

namespace girvane {

void PrtTabTurn(ReportContext& ctx, Byte& start);   // Japanese
void PrtTabTurnE(ReportContext& ctx, Byte& start);  // English

}  // namespace girvane
