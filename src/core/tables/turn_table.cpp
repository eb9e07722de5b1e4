/*
 * BuildTurnTable runs three passes in order. SetSpreadTabTurn sizes the sheet to two heading rows
 * plus one row per step and lays out headings, colours and alignment. ReadTabTurn writes launch
 * amounts, moments and ratios, and CheckTabTurn writes the criterion and verdicts. Both later
 * passes do nothing unless the sheet still has exactly that size, so they depend on the layout
 * pass of the same step count.
 */
#include "tables/turn_table.h"

#include <algorithm>
#include <string>

#include "tables/table_cells.h"

namespace girvane {

namespace {

constexpr int kCols = 7;

int StepsOf(const DataSet& ds) {
  // A negative step count counts as zero, leaving only the two heading rows.
  return static_cast<int>(std::max<Long>(ds.StepCount, 0));
}

const std::vector<TurnRecord>& Records(const DataSet& ds, Byte variant) {
  // Variant 1 reads TurnForceData; any other value reads TurnStepData.
  return variant == 1 ? ds.TurnForceData : ds.TurnStepData;
}

}  // namespace

void ReplaceEmptyTurnFormats(DataSet& ds) {
  if (ds.TabTurnFmtAmount.empty()) ds.TabTurnFmtAmount = "0.0000";
  if (ds.TabTurnFmtMoment.empty()) ds.TabTurnFmtMoment = "0.000";
  if (ds.TabTurnFmtFactor.empty()) ds.TabTurnFmtFactor = "0.000";
}

void SetSpreadTabTurn(Sheet& sheet, const DataSet& ds) {
  const int n = StepsOf(ds), rows = n + 2;
  ResetResultSheet(sheet, kCols, rows);
  const double widths[] = {5.75, 0, 10, 10, 10, 6.87, 20};
  for (int col = 1; col <= kCols; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  sheet.setFrozenRows(2);
  const char* row1[] = {"STEP", "送り量", "転倒ﾓｰﾒﾝﾄ", "抵抗ﾓｰﾒﾝﾄ", "安全率", "判定", "備考"};
  const char* row2[] = {"", "[m]", "Mo [kN･m]", "Mr [kN･m]", "Mr/Mo", "", ""};
  for (int col = 1; col <= kCols; ++col) {
    sheet.setText(col, 1, row1[col - 1]);
    sheet.setText(col, 2, row2[col - 1]);
  }
  sheet.setAlignment(Block(1, 1, kCols, 2), HAlign::Center);
  sheet.setBackground(Block(1, 1, kCols, 2), RgbGrey);
  sheet.setBackground(Block(1, 1, 1, rows), RgbGrey);
  // Data start on row 3: step 1 is on row 3, step i + 1 on row i + 3.
  for (int i = 0; i < n; ++i) sheet.setText(1, i + 3, std::to_string(i + 1));
  // Data alignment is set only with at least one step. Without steps the blocks would run from row
  // 3 back to row 2.
  if (n > 0) {
    sheet.setAlignment(Block(1, 3, 5, rows), HAlign::Right);
    sheet.setAlignment(Block(6, 3, 6, rows), HAlign::Center);
    sheet.setAlignment(Block(7, 3, 7, rows), HAlign::Left);
  }
}

void ReadTabTurn(Sheet& sheet, const DataSet& ds, Byte variant) {
  const int n = StepsOf(ds);
  // A sheet of another size, for example one laid out for a different step count, is left
  // untouched.
  if (sheet.rowCount() != n + 2 || sheet.columnCount() != kCols) return;
  const auto& records = Records(ds, variant);
  // Rows are filled only as far as the step count, the step data and the variant's records all
  // reach. Rows beyond stay blank.
  const std::size_t held =
      std::min({static_cast<std::size_t>(n), ds.StepData.size(), records.size()});
  const ValueFormat amount(ds.TabTurnFmtAmount), moment(ds.TabTurnFmtMoment),
      factor(ds.TabTurnFmtFactor);
  for (std::size_t s = 0; s < held; ++s) {
    const int row = static_cast<int>(s) + 3;
    const TurnRecord& r = records[s];
    sheet.setText(2, row, amount(ds.StepData[s].Feed));
    sheet.setText(3, row, moment(r.Overturning));
    sheet.setText(4, row, moment(r.Resisting));
    sheet.setText(5, row, factor(r.Ratio));
  }
}

void CheckTabTurn(Sheet& sheet, const DataSet& ds, Byte variant) {
  const int n = StepsOf(ds);
  if (sheet.rowCount() != n + 2 || sheet.columnCount() != kCols) return;
  // Row 2 of the verdict column shows the criterion: a factor of 1.2 gives ">1.20".
  sheet.setText(6, 2, ">" + FormatValue(ds.TurnSafetyFactor, "0.00"));
  const auto& records = Records(ds, variant);
  const std::size_t held = std::min(static_cast<std::size_t>(n), records.size());
  for (std::size_t s = 0; s < held; ++s) {
    const int row = static_cast<int>(s) + 3;
    // A ratio equal to the allowable factor does not pass.
    const bool ok = records[s].Ratio > ds.TurnSafetyFactor;
    sheet.setText(6, row, ok ? "OK" : "NG");
    // The whole row, step number included, turns red on NG.
    sheet.setForeground(Block(1, row, kCols, row), ok ? RgbBlack : RgbRed);
  }
}

void BuildTurnTable(Sheet& sheet, const DataSet& ds, Byte variant) {
  SetSpreadTabTurn(sheet, ds);
  ReadTabTurn(sheet, ds, variant);
  CheckTabTurn(sheet, ds, variant);
}

}  // namespace girvane
