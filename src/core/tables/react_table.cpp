/*
 * Builds the reaction sheet. Its columns are the step, the launch amount, one column per support
 * (fixed ones first, then moving ones), the total, and a hidden remark column. Its rows are two
 * headings, one per step, and then the rows for each support's largest reaction step and value.
 * SetSpreadTabReact lays the sheet out, and ReadTabReact refuses any sheet of another shape before
 * filling in the values scaled by unitFactor. BuildReactTable runs both in that order, or shows
 * the stale sheet when ForcesShown is false.
 */
#include "tables/react_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "tables/table_cells.h"

namespace girvane {

namespace {

// Column positions follow from the counts. With 2 fixed and 1 moving support, the reactions take
// columns 3 to 5, the total column 6 and the remark column 7.
struct Counts {
  int steps = 0;   // n
  int fixed = 0;   // F
  int moving = 0;  // M
  int supports() const { return fixed + moving; }
  int totalCol() const { return supports() + 3; }
  int remarkCol() const { return supports() + 4; }
};

Counts CountsOf(const DataSet& ds) {
  return Counts{static_cast<int>(std::max<Long>(ds.StepCount, 0)),
                static_cast<int>(std::max<Long>(ds.SupportCount, 0)),
                static_cast<int>(std::max<Long>(ds.CarriageCount, 0))};
}

// Indices below the fixed count read the fixed names, and the rest read the moving names at s -
// fixed. With 2 fixed supports, s = 3 reads moving name 1. A missing name returns a static empty
// string, so the returned reference stays valid.
const std::string& SupportName(const DataSet& ds, int s, const Counts& c) {
  static const std::string none;
  const auto& names = s < c.fixed ? ds.FixSupportNames : ds.MoveSupportNames;
  const std::size_t i = static_cast<std::size_t>(s < c.fixed ? s : s - c.fixed);
  return i < names.size() ? names[i].Name : none;
}

// Steps and supports whose results the arrays really hold.
int StepsHeld(const DataSet& ds, const Counts& c) {
  // Steps are limited by the step count, the step records and the reaction rows, whichever is
  // smallest.
  std::size_t held =
      std::min({static_cast<std::size_t>(c.steps), ds.StepData.size(), ds.StepReactData.rows()});
  return static_cast<int>(held);
}
// Supports are limited by the number of reaction columns.
int SupportsHeld(const DataSet& ds, const Counts& c) {
  return static_cast<int>(
      std::min(static_cast<std::size_t>(c.supports()), ds.StepReactData.cols()));
}

}  // namespace

bool ReactTableCurrent(const DataSet& ds) {
  return ForcesShown(ds);
}

void SetSpreadTabReact(Sheet& sheet, const DataSet& ds, double unitFactor) {
  const Counts c = CountsOf(ds);
  // The rows are two headings, the step rows, and the two maximum rows.
  const int rows = c.steps + 4, cols = c.remarkCol();
  ResetResultSheet(sheet, cols, rows);
  // An exact match with kUnitFactorSI selects the kN headings; any other factor shows tf.
  const bool si = unitFactor == kUnitFactorSI;
  sheet.setColumnWidth(1, 4.87);
  for (int col = 2; col <= c.totalCol(); ++col) sheet.setColumnWidth(col, 9);
  sheet.setColumnHidden(cols, true);
  sheet.setFrozenRows(2);
  sheet.setFrozenColumns(2);

  sheet.setText(1, 1, "STEP");
  sheet.setText(2, 1, "送出し量");
  sheet.setText(2, 2, "[m]");
  sheet.setText(3, 1, si ? "反力[kN]" : "反力[tf]");
  for (int s = 0; s < c.supports(); ++s) sheet.setText(s + 3, 2, SupportName(ds, s, c));
  sheet.setText(c.totalCol(), 1, "合計");
  sheet.setText(c.totalCol(), 2, si ? "[kN]" : "[tf]");
  sheet.setText(cols, 1, "備考");
  for (int i = 0; i < c.steps; ++i) sheet.setText(1, i + 3, std::to_string(i + 1));
  sheet.setText(1, c.steps + 3, "最大");
  sheet.setText(2, c.steps + 3, "STEP");
  sheet.setText(2, c.steps + 4, "反力");

  sheet.setAlignment(Block(1, 1, cols, 2), HAlign::Center);
  sheet.setAlignment(Block(1, 3, c.totalCol(), rows), HAlign::Right);
  sheet.setAlignment(Block(cols, 3, cols, rows), HAlign::Left);
  sheet.setBackground(Block(1, 1, cols, 2), RgbGrey);
  sheet.setBackground(Block(1, 1, 1, rows), RgbGrey);
}

void ReadTabReact(Sheet& sheet, const DataSet& ds, double unitFactor) {
  const Counts c = CountsOf(ds);
  // Values are written only into a sheet with the current shape, so the layout must be set up
  // first.
  if (sheet.rowCount() != c.steps + 4 || sheet.columnCount() != c.remarkCol()) return;
  const ValueFormat amountFormat(ds.TabReactFmtAmount);
  const ValueFormat reactFormat(ds.TabReactFmtReact);
  const int steps = StepsHeld(ds, c), supports = SupportsHeld(ds, c);

  // A refill keeps the layout but not the marks of an earlier fill.
  sheet.setForeground(Block(1, 3, c.remarkCol(), c.steps + 4), RgbBlack);
  sheet.setBold(Block(1, 3, c.remarkCol(), c.steps + 4), false);

  // Maxima start at 0 with step 0. A support with no positive reaction keeps step 0 and value 0.
  std::vector<double> largest(static_cast<std::size_t>(c.supports()), 0.0);
  std::vector<int> largestStep(static_cast<std::size_t>(c.supports()), 0);
  for (int i = 0; i < c.steps; ++i) {
    const int row = i + 3;
    for (int col = 2; col <= c.totalCol(); ++col) sheet.clearCell(col, row);
    if (i >= steps) continue;
    const auto step = static_cast<std::size_t>(i);
    sheet.setText(2, row, amountFormat(ds.StepData[step].Feed));
    double sum = 0;
    for (int s = 0; s < supports; ++s) {
      const SupportReactRecord& r = ds.StepReactData(step, static_cast<std::size_t>(s));
      // A support that is not acting (Acting other than 1) leaves its cell blank and adds nothing
      // to the sum or the maximum.
      if (r.Acting != 1) continue;
      sheet.setText(s + 3, row, reactFormat(r.Reaction * unitFactor));
      // The sum is kept in stored units; unitFactor is applied once, when it is written.
      sum += r.Reaction;
      // Strictly greater: of equal maxima the earliest step stays, and a
      // reaction of 0 or less never becomes one.
      auto k = static_cast<std::size_t>(s);
      if (r.Reaction > largest[k]) {
        largest[k] = r.Reaction;
        largestStep[k] = i + 1;
      }
    }
    sheet.setText(c.totalCol(), row, reactFormat(sum * unitFactor));
  }
  for (int s = 0; s < c.supports(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    const int col = s + 3;
    // These cells show step 0 for a support that never had a positive reaction.
    sheet.setText(col, c.steps + 3, std::to_string(largestStep[k]));
    sheet.setText(col, c.steps + 4, reactFormat(largest[k] * unitFactor));
    sheet.setForeground(Block(col, c.steps + 3, col, c.steps + 4), RgbBlue);
    if (largestStep[k] > 0) {
      // The maximum is also marked in its step row: step 5 is row 7.
      sheet.setForeground(Block(col, largestStep[k] + 2), RgbBlue);
      sheet.setBold(Block(col, largestStep[k] + 2), true);
    }
  }
}

// The layout must precede the fill, because ReadTabReact returns early on a sheet of another
// shape.
void BuildReactTable(Sheet& sheet, const DataSet& ds, double unitFactor) {
  if (!ReactTableCurrent(ds)) {
    SetStaleSheet(sheet);
    return;
  }
  SetSpreadTabReact(sheet, ds, unitFactor);
  ReadTabReact(sheet, ds, unitFactor);
}

}  // namespace girvane
