#pragma once
// The title page: addressee, subject, date and author lines, each centred on
// the page in its own font.
#include "report/report_context.h"

namespace girvane {

void PrtTitle(ReportContext& ctx, Byte& start);

}  // namespace girvane
