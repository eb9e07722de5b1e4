/*
 * Builds the maximum and minimum section-force sheet for one location kind. For each location
 * returned by TableLocations and each of its position groups, five rows (Mmax, Mmin, Smax, Smin,
 * Rmax) show the step, position, moment, shear and reaction from the matching TableEnvelope
 * record. While ForcesShown is false the stale sheet replaces the table. Number formats come from
 * the data set, and ReplaceEmptyMaxForceFormats gives empty ones their defaults.
 */
#include "tables/max_force_table.h"

#include <algorithm>
#include <array>

#include "files/result_availability.h"
#include "section/check_locations.h"
#include "tables/table_cells.h"

namespace girvane {

namespace {

constexpr int kCols = 7;
constexpr std::array<const char*, 5> kCases = {"Mmax", "Mmin", "Smax", "Smin", "Rmax"};

// An Advance of 0 shows the step alone. Step 4 with an advance of 2.5 shows "4 + ", then 2.5 in
// the position format, then "m".
std::string StepText(const MaxForceCase& c, const ValueFormat& posFormat) {
  if (c.Advance == 0) return std::to_string(c.Step);
  return std::to_string(c.Step) + " + " + posFormat(c.Advance) + "m";
}

void Layout(Sheet& sheet, LocationKind kind, int rows) {
  ResetResultSheet(sheet, kCols, rows);
  const double widths[] = {8, 6, 10.75, 8.5, 10, 10, 10};
  for (int col = 1; col <= kCols; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  sheet.setRowHeight(1, 9.55);
  sheet.setFrozenRows(2);
  const char* row1[] = {LocationWord(kind), "ｹｰｽ",      "STEP", "発生位置",
                        "曲げﾓｰﾒﾝﾄ",        "せん断力", "反力"};
  const char* row2[] = {"", "", "", "[m]", "Ｍ[kN･m]", "Ｓ[kN]", "Ｒ[kN]"};
  for (int col = 1; col <= kCols; ++col) {
    sheet.setText(col, 1, row1[col - 1]);
    sheet.setText(col, 2, row2[col - 1]);
  }
  // Right alignment is applied only when at least one data row exists below the two headings.
  if (rows >= 3) sheet.setAlignment(Block(4, 3, 7, rows), HAlign::Right);
}

}  // namespace

void ReplaceEmptyMaxForceFormats(DataSet& ds) {
  if (ds.TabMaxForceFmtPos.empty()) ds.TabMaxForceFmtPos = "0.0000";
  if (ds.TabMaxForceFmtForce.empty()) ds.TabMaxForceFmtForce = "0.000";
}

void BuildMaxForceTable(Sheet& sheet, const DataSet& ds, LocationKind kind) {
  if (!ForcesShown(ds)) {
    SetStaleSheet(sheet);
    return;
  }
  const std::vector<TableLocation> locations = TableLocations(ds, kind);
  // Each group takes five case rows. For example, 3 locations with 2 groups each give 2 + 30 = 32
  // rows.
  const int rowsPer = 5 * GroupsPerLocation(kind);
  const int rows = 2 + rowsPer * static_cast<int>(locations.size());
  Layout(sheet, kind, rows);
  const ValueFormat posFormat(ds.TabMaxForceFmtPos);
  const ValueFormat forceFormat(ds.TabMaxForceFmtForce);
  for (std::size_t q = 0; q < locations.size(); ++q) {
    const TableLocation& at = locations[q];
    for (std::size_t g = 0; g < at.groups.size(); ++g) {
      // Group g of location q starts at row 3 + q*rowsPer + 5g; with rowsPer 10, q 1 and g 1, that
      // is row 18.
      const int top = 3 + static_cast<int>(q) * rowsPer + 5 * static_cast<int>(g);
      // The group label is written only on the group's first case row.
      sheet.setText(1, top, at.groups[g].label);
      const MaxForceRecord* envelope = TableEnvelope(ds, kind, at, at.groups[g].position);
      for (int c = 0; c < 5; ++c) {
        const int row = top + c;
        sheet.setText(2, row, kCases[static_cast<std::size_t>(c)]);
        // Without an envelope record, only the case names are shown for that group.
        if (envelope == nullptr) continue;
        const MaxForceCase& value = envelope->Cases[static_cast<std::size_t>(c)];
        sheet.setText(3, row, StepText(value, posFormat));
        sheet.setText(4, row, posFormat(value.X));
        sheet.setText(5, row, forceFormat(value.M));
        sheet.setText(6, row, forceFormat(value.S));
        sheet.setText(7, row, forceFormat(value.R));
      }
    }
  }
}

// The print header is the job title wrapped in "/l" and "/n".
std::string MaxForcePrintHeader(LocationKind kind) {
  return "/l" + MaxForcePrintJob(kind) + "/n";
}

std::string MaxForcePrintJob(LocationKind kind) {
  return std::string("最大・最小断面力（") + LocationWord(kind) + "）";
}

}  // namespace girvane
