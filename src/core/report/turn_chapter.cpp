#include "report/turn_chapter.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "model/number_format.h"
#include "model/used_rows.h"
#include "report/chapter_frame.h"
#include "report/listing_fields.h"

namespace girvane {

namespace {

// Table 2 breaks after this many rows whatever the page holds.
constexpr int ForceTableRows = 65;

std::string FactorHeader(const DataSet& ds) {
  return "             [m]        Mo [kN･m]       Mr [kN･m]      >" +
         RightAlignedNumber(ds.TurnSafetyFactor, "0.00", 5);
}

void PrintTurnRows(ReportContext& ctx, const std::vector<TurnRecord>& records, int rowLimit,
                   bool english) {
  const DataSet& ds = ctx.ds;
  const std::size_t steps = UsedRows(ds.StepCount, std::min(ds.StepData.size(), records.size()));
  RowPager pager(ctx, rowLimit, 4,
                 {english ? " STEP   Laouching  Turnover moment   Resist moment     Safety Judge"
                          : " STEP      送り量   転倒モーメント  抵抗モーメント     安全率  判定",
                  FactorHeader(ds)});
  for (std::size_t j = 0; j < steps; ++j) {
    const TurnRecord& turn = records[j];
    std::string row = IntegerField(static_cast<Long>(j + 1), 5) +
                      RightAlignedNumber(ds.StepData[j].Feed, ds.TabTurnFmtAmount, 12) +
                      RightAlignedNumber(turn.Overturning, ds.TabTurnFmtMoment, 16) +
                      RightAlignedNumber(turn.Resisting, ds.TabTurnFmtMoment, 16) +
                      RightAlignedNumber(turn.Ratio, ds.TabTurnFmtFactor, 12) + "   " +
                      (turn.Ratio <= ds.TurnSafetyFactor ? "NG" : "  ");
    pager.printRow(row);
  }
}

void PrintTurn(ReportContext& ctx, Byte& start, bool english) {
  const DataSet& ds = ctx.ds;
  const char* title = english ? "Check turnover" : "転倒安定照査";
  SetUpChapterPage(ctx, ItemTabTurn, 100);
  int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, ItemTabTurn,
                  english ? std::string(title) : ds.PrtItems[ItemTabTurn].ChapTitle);
  SetChapterText(ctx);
  PrintChapterHeading(ctx, ItemTabTurn, title);
  AddOutlineTag(ctx, 1, title);

  // Table 1 comes with the steps, table 2 with the section forces; a table
  // whose results are not there to print is left out, as the print dialog
  // leaves its box cleared.
  const bool stepTable = ItemPrints(ds, ItemTurnStep);
  const bool forceTable = ItemPrints(ds, ItemTurnForce);
  if (!stepTable && !forceTable) {
    // Neither table selected is a choice of the user's, not results out of
    // date: only then does the chapter say to calculate again.
    const std::array<bool, PrtItemCount> printable = PrintableItems(ds);
    if (!printable[ItemTurnStep] && !printable[ItemTurnForce]) PrintResultsOutdated(ctx, english);
    return;
  }
  if (stepTable) {
    if (!english) ctx.doc.printLine("  " + ds.PrtItems[ItemTurnStep].ChapTitle);
    ctx.doc.printLine("");
    PrintTurnRows(ctx, ds.TurnStepData, RowsInBlocks(LinesPerPage(ctx, false), 8, 5), english);
    if (!forceTable) return;
    ctx.doc.newPage();
  }
  if (forceTable) {
    ctx.doc.printLine("");
    ctx.doc.printLine("");
    if (!english) ctx.doc.printLine("  " + ds.PrtItems[ItemTurnForce].ChapTitle);
    ctx.doc.printLine("");
    PrintTurnRows(ctx, ds.TurnForceData, ForceTableRows, english);
  }
}

}  // namespace

void PrtTabTurn(ReportContext& ctx, Byte& start) {
  PrintTurn(ctx, start, false);
}

void PrtTabTurnE(ReportContext& ctx, Byte& start) {
  PrintTurn(ctx, start, true);
}

}  // namespace girvane
