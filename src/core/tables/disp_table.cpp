/*
 * Builds the tip-height sheet from the launching results. When the forces are shown,
 * SetSpreadTabDisp lays out two heading rows plus one row per step, and ReadTabDisp fills each
 * step's feed, its tip height and the pier remarks; otherwise the stale sheet takes its place.
 * ReadTabDisp relies on that layout and changes nothing unless the sheet has exactly StepCount + 2
 * rows and five columns. Step k always sits on row k + 2.
 */
#include "tables/disp_table.h"

#include <algorithm>
#include <string>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "tables/table_cells.h"

namespace girvane {

namespace {

constexpr int kCols = 5;

// A negative StepCount counts as 0, so the sheet then has only its two heading rows.
int StepsOf(const DataSet& ds) {
  return static_cast<int>(std::max<Long>(ds.StepCount, 0));
}

std::string Tenths(double value) {
  return FormatValue(value, "0.0");
}

}  // namespace

bool DispTableCurrent(const DataSet& ds) {
  return ForcesShown(ds);
}

void SetSpreadTabDisp(Sheet& sheet, const DataSet& ds) {
  // For example, 4 steps give 6 rows, with the step rows at 3 to 6.
  const int n = StepsOf(ds), rows = n + 2;
  ResetResultSheet(sheet, kCols, rows);
  const double widths[] = {5.37, 9, 10, 20, 25};
  for (int col = 1; col <= kCols; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  sheet.setFrozenRows(2);
  const char* row1[] = {"STEP", "送り量", "先端高さ", "橋脚手前の先端高さと", "備考"};
  const char* row2[] = {"", "[m]", "[mm]", "橋脚高さの差[mm]", ""};
  for (int col = 1; col <= kCols; ++col) {
    sheet.setText(col, 1, row1[col - 1]);
    sheet.setText(col, 2, row2[col - 1]);
  }
  sheet.setAlignment(Block(1, 1, kCols, 2), HAlign::Center);
  sheet.setBackground(Block(1, 1, kCols, 2), RgbGrey);
  sheet.setBackground(Block(1, 1, 1, rows), RgbGrey);
  for (int i = 0; i < n; ++i) sheet.setText(1, i + 3, std::to_string(i + 1));
  // With no steps the last row is 2, so blocks starting at row 3 would lie below the sheet; they
  // are only set when a step row exists.
  if (n > 0) {
    sheet.setAlignment(Block(1, 3, 3, rows), HAlign::Right);
    sheet.setAlignment(Block(4, 3, 5, rows), HAlign::Left);
  }
}

void ReadTabDisp(Sheet& sheet, const DataSet& ds) {
  const int n = StepsOf(ds);
  // A sheet not laid out for the current step count is left untouched.
  if (sheet.rowCount() != n + 2 || sheet.columnCount() != kCols) return;
  if (n > 0) sheet.setForeground(Block(1, 3, kCols, n + 2), RgbBlack);
  // Only steps that have both a step record and a tip-height row are filled. Rows past that count
  // stay blank.
  const std::size_t held =
      std::min({static_cast<std::size_t>(n), ds.StepData.size(), ds.TipHeightData.rows()});
  for (int i = 0; i < n; ++i) {
    const int row = i + 3;
    // Cells are cleared before the skip, so a refill leaves no old value in a row that now has no
    // data.
    for (int col = 2; col <= kCols; ++col) sheet.clearCell(col, row);
    const auto s = static_cast<std::size_t>(i);
    if (s >= held || ds.TipHeightData.cols() == 0) continue;
    sheet.setText(2, row, FormatValue(ds.StepData[s].Feed, ds.TabDispFmtAmount));
    // Column 0 of the tip heights, times 1000, goes under the [mm] heading.
    sheet.setText(3, row, FormatValue(ds.TipHeightData(s, 0) * 1000, ds.TabDispFmtHeight));
  }
  // Piers reached after the same step share its row: every remark is kept,
  // and one tip at or below its pier makes the row red.
  std::vector<bool> below(static_cast<std::size_t>(n), false);
  // Piers are limited both by SupportCount and by the reach records present. A pier's name comes
  // from FixSupportNames when an entry exists, else it is empty.
  const std::size_t piers = std::min(static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0)),
                                     ds.TipReachData.size());
  for (std::size_t j = 0; j < piers; ++j) {
    const TipReachRecord& reach = ds.TipReachData[j];
    // Only reach steps from 1 to n have a row; for example, Step 3 goes to row 5.
    if (reach.Step <= 0 || reach.Step > n) continue;
    const int row = static_cast<int>(reach.Step) + 2;
    const std::string& name = j < ds.FixSupportNames.size() ? ds.FixSupportNames[j].Name : "";
    std::string remark = "差= " + Tenths(reach.Diff * 1000) + "（" + name +
                         "高さ= " + Tenths(reach.SupportHeight * 1000) + "）";
    const std::string before = sheet.text(4, row);
    // A second remark for the same row is appended after a full-width space.
    sheet.setText(4, row, before.empty() ? remark : before + "　" + remark);
    const auto step = static_cast<std::size_t>(reach.Step - 1);
    // !(Diff > 0) makes a difference of 0 red, and also any value that does not compare greater
    // than 0. Once a row is marked below, it stays marked for later piers of that step.
    below[step] = below[step] || !(reach.Diff > 0);
    // The whole row is recoloured for each pier, but the persistent flag keeps a red row from
    // turning blue again.
    sheet.setForeground(Block(1, row, kCols, row), below[step] ? RgbRed : RgbBlue);
  }
}

// The layout must come before the fill, because ReadTabDisp returns early on a sheet of another
// shape.
void BuildDispTable(Sheet& sheet, const DataSet& ds) {
  if (!DispTableCurrent(ds)) {
    SetStaleSheet(sheet);
    return;
  }
  SetSpreadTabDisp(sheet, ds);
  ReadTabDisp(sheet, ds);
}

}  // namespace girvane
