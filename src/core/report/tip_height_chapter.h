#pragma once
// The tip-height table of the report: per launching step the launch amount
// and the height of the nose tip, with the difference to each fixed support
// in the row of the last step before the tip reaches it (red when the tip is
// below the support's top) and, in Japanese, the step's remark.
#include "report/report_context.h"

namespace girvane {

void PrtTabDisp(ReportContext& ctx, Byte& start);   // Japanese
void PrtTabDispE(ReportContext& ctx, Byte& start);  // English

}  // namespace girvane
