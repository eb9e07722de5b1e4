#pragma once
// The result chapters of the section check: the resisting moments (chapter
// "２．２") and the stress list ("２．３"), each a pass per state with the
// four location parts of the main girder.
#include <string>

#include "report/report_context.h"
#include "tables/table_locations.h"

namespace girvane {

void PrtTabResistM(ReportContext& ctx, Byte& start);
void PrtTabStress(ReportContext& ctx, Byte& start);
// The stress-detail chapter ("２．４") has its place in the report but no
// content: it prints nothing, and the driver still counts it as printed.
void PrtTabStressDetail(ReportContext& ctx, Byte& start);

// Whether a state's results and the force envelopes belong to the model as
// it is now; a pass of a stale state prints the stale-results line only.
bool SectResultsPrintable(const DataSet& ds, Byte state);

// The lines of one location's position group (its label on the first line).
std::vector<std::string> ResistCaseLines(const DataSet& ds, Byte state, LocationKind kind,
                                         const TableLocation& at, std::size_t group);
std::vector<std::string> StressCaseLines(const DataSet& ds, Byte state, LocationKind kind,
                                         const TableLocation& at, std::size_t group);

}  // namespace girvane
