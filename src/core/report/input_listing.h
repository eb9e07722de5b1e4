#pragma once
// The launching input listing of the report: the basic conditions, then every
// input table that holds data (members and nodes, fixed supports, stage
// gradient, section lengths, blocks, stiffeners, moving supports,
// counterweights) and the step control, each section numbered as printed and
// on a page of its own.
#include "report/report_context.h"

namespace girvane {

void PrtInData(ReportContext& ctx, Byte& start);   // Japanese
void PrtInDataE(ReportContext& ctx, Byte& start);  // English

}  // namespace girvane
