#pragma once
// The web buckling list (chapter "３．２"): one row of three fixed-width lines
// per check position, the upper web part on the left half and the lower part
// on the right half, one line per sub-panel; a list before and a list after
// reinforcement, each for the left web and, when a box girder's webs are
// checked apart, for the right web too.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_context.h"

namespace girvane {

void PrtTabWebBuckle(ReportContext& ctx, Byte& start);

// The three lines of check position (0-based) of a state (0 before, 1 after
// reinforcement) and web; three empty lines when nothing of it was computed.
std::array<std::string, 3> WebBuckleRow(const DataSet& ds, Byte state, Byte web, Long position);

// The three column-header lines of a state's list; a web's name, when given,
// ends the first line at the right end of the row.
std::vector<std::string> WebBuckleHeaders(bool english, Byte state, std::string_view webName = "");

// Rows per page on the current page set-up and font: three lines a row, eight
// lines kept for the headings and the column headers.
int WebBuckleRowsPerPage(const ReportContext& ctx);

}  // namespace girvane
