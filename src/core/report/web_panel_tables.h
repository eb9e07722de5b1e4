#pragma once
// The web panel table as the web-check input listing prints it: for each web
// six fixed-width tables, the upper part's dimensions (①), stresses (②) and
// stiffener positions (③), then the same for the lower part (④ to ⑥).
#include <string>

#include "model/check_input.h"
#include "report/report_context.h"

namespace girvane {

// Table ① to ⑥ as 1 to 6.
enum class WebPanelTable {
  UpperSize = 1,
  UpperStress,
  UpperPositions,
  LowerSize,
  LowerStress,
  LowerPositions
};

// The row of check position index (0-based) in table; part is the half the
// table prints (the upper one for ① to ③).
std::string WebPanelTableRow(WebPanelTable table, int index, const WebPanelPartRecord& part,
                             bool english);

// Rows per page of the tables on the current page set-up: a multiple of 5
// that leaves 8 lines for the title block and the column headers.
int WebPanelRowsPerPage(const ReportContext& ctx);

// The tables section, on a new page at single spacing: "2)腹板" ("2)Web"),
// the first title, then the tables of the left (or only) web and, for a box
// girder whose webs differ in height, those of the right web. Every table
// but the first begins on a new page; a page begun inside a table repeats
// its title and column headers.
void PrintWebPanelTables(ReportContext& ctx, bool english);

}  // namespace girvane
