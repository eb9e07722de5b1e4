#pragma once
// The beam model of every launching step in the report: the elements,
// supports and point loads the force calculation solved, then its node
// displacements and heights, member-end forces and support reactions.
#include "report/report_context.h"

namespace girvane {

void PrtTabFrame(ReportContext& ctx, Byte& start);

}  // namespace girvane
