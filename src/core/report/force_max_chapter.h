#pragma once
// The section-force envelopes of the report: for every section, block, node
// and stiffener panel position the five extreme cases (largest and smallest
// moment and shear, largest reaction), each with its step, position and the
// forces of that step; the four location kinds are parts of their own.
#include "report/report_context.h"

namespace girvane {

void PrtTabForceMax(ReportContext& ctx, Byte& start);   // Japanese
void PrtTabForceMaxE(ReportContext& ctx, Byte& start);  // English

// The step column: "12", or "12 + 0.5000m" when the extreme lies beyond the step.
std::string ForceMaxStepText(const MaxForceCase& forceCase, std::string_view positionFormat);

}  // namespace girvane
