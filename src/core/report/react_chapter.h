#pragma once
// The reaction table of the report: per launching step the reaction of every
// support that carries the girder and the step's total, closed by each
// support's largest reaction and its step. A table wider than the page is cut
// into groups of support columns, each group a whole table on pages of its own.
#include "report/report_context.h"

namespace girvane {

void PrtTabReact(ReportContext& ctx, Byte& start);

// Support columns a page of the chapter's font holds: at least 1.
int ReactColumnsPerGroup(const ReportContext& ctx);

}  // namespace girvane
