#pragma once
// The section tables of the section-check input listing, which the Japanese
// and the English chapter print alike: the pass over the sections with its
// page breaks, the box-girder section table and the rib tables of a state.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_context.h"

namespace girvane {

// The lines one main-girder section prints in a table: its L line and, when
// the girder height is variable, its R line.
using SectionLines = std::function<std::vector<std::string>(Long section, Byte state)>;

// What the Japanese and the English listing print differently in their
// tables: the title, the title of the plate girder's table after
// reinforcement, and the general-section and plate-girder tables.
struct SectTableTexts {
  std::string sizeTitle;
  std::string plateAfterTitle;
  std::vector<std::string> generalHeaders;
  std::vector<std::string> plateHeaders;
  std::string generalKind;  // the kind label of a main-girder line
  std::string plateKind;
};

// The lines of one main-girder section in the general-section and the
// plate-girder table, kind the label after the name. A label wider than
// the 5 bytes of the general table's own moves its later columns right.
std::vector<std::string> GeneralSectionLines(const DataSet& ds, Long section, Byte state,
                                             std::string_view kind);
std::vector<std::string> PlateSectionLines(const DataSet& ds, Long section, Byte state,
                                           std::string_view kind);

// Everything after the conditions: the table page set-up by girder type, a
// new page at spacing 100, the rows per page computed once, the title, the
// tables of each state (box girders with their rib pages) and the end at
// spacing 100, portrait. Girder types without tables print the title only.
void PrintSectionTables(ReportContext& ctx, const SectTableTexts& texts);

// One state's section table: every section counts one row (the first row of
// a page block brings the headers, after a pending break a new page and two
// blank lines first), only main-girder sections print, and the page break is
// decided after a main-girder section that fills the block.
void PrintSectionTable(ReportContext& ctx, Byte state, int rowsPerPage,
                       const std::vector<std::string>& headers, const SectionLines& lines);

// Whether the R line of a section is printed: only for a variable girder
// height of exactly 1.0.
bool PrintsRightLine(const DataSet& ds);

// The box-girder section table of a state (landscape page).
extern const std::vector<std::string> kBoxSectionHeaders;
std::vector<std::string> BoxSectionLines(const DataSet& ds, Long section, Byte state);

// The landscape set-up of the box section table.
void SetBoxTablePage(ReportContext& ctx);

// The longitudinal-rib and transverse-rib tables of a state on portrait
// pages; nothing, and no page, for a state without ribs.
void PrintRibTables(ReportContext& ctx, Byte state);

// One line of each rib table, whole: a transverse-rib line as it stands
// before TransverseRibLines fits it to the page.
std::string LongitudinalRibLine(const LRibRecord& run, Long number);
std::string TransverseRibLine(const TRibRecord& rib, Long number);
// The transverse-rib line as printed: the spacings that do not fit the
// current page continue on further lines under the first spacing's column.
std::vector<std::string> TransverseRibLines(const PageDocument& doc, const TRibRecord& rib,
                                            Long number);

// The section's name, or "" for a section the list does not hold.
const std::string& SectionName(const DataSet& ds, Long section);

// The record of a section side in a state, or a zero record when the
// dimensions do not reach it.
const SectCheckRecord& SectionSide(const DataSet& ds, Byte state, Long section, int side);

}  // namespace girvane
