/*
 * Lays out, fills and reads back the stage-gradient grid, one row per segment from row 3.
 * Gradients are stored as fractions and shown as percentages: they are multiplied by 100 for
 * display and stored back through FromGrid with Percent. WriteInStage resizes StageData and stores
 * the rows in order, refusing the first interval that is not above kShortestInterval. CloseInStage
 * builds the stage profile only after a complete store.
 */
#include "app/input/stage_input.h"

#include <algorithm>
#include <string>

#include "app/input/blank_cells.h"
#include "app/input/edited_values.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "model/derive_stage.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// An interval at or below this value is refused by WriteInStage and is not prefilled by
// SetSpreadInStage.
constexpr double kShortestInterval = 1e-6;  // m

constexpr GridHeading kHeadings[StageColumnCount] = {
    {"No", "", 5},
    {"間隔", "L[m]", 12},
    {"勾配", "S[%]", 14},
};

int SegmentRow(int segment) {
  return segment + StageHeadingRows + 1;
}

}  // namespace

void SetSpreadInStage(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.StageCount);
  sheet.setColumnCount(StageColumnCount);
  ShowCountedRows(sheet, count + StageHeadingRows);
  LayOutHeadings(sheet, kHeadings);

  const CellFormat interval = NumberCell(4);
  const CellFormat gradient = NumberCell(6);
  for (int i = 0; i < count; ++i) {
    const int row = SegmentRow(i);
    // The number column is static grey text holding the 1-based segment number.
    sheet.setFormat(Block(StageColNumber, row), StaticCell());
    sheet.setBackground(Block(StageColNumber, row), RgbGrey);
    sheet.setAlignment(Block(StageColNumber, row), HAlign::Center);
    sheet.setNumber(StageColNumber, row, i + 1);
    sheet.setFormat(Block(StageColInterval, row), interval);
    sheet.setFormat(Block(StageColGradient, row), gradient);
    sheet.setAlignment(Block(StageColInterval, row, StageColGradient, row), HAlign::Right);
    // A cell showing no number keeps what the record holds (a new record's
    // 0): a row the count raised shows it, but a blank interval the close
    // refuses stays blank.
    const auto record = static_cast<std::size_t>(i);
    const StageRecord kept = record < ds.StageData.size() ? ds.StageData[record] : StageRecord{};
    if (kept.Interval > kShortestInterval)
      ShowNumberDefault(sheet, StageColInterval, row, kept.Interval);
    // A stored gradient of 0.025 shows as 2.5.
    ShowNumberDefault(sheet, StageColGradient, row, kept.Gradient * 100);
  }
}

void ReadInStage(const DataSet& ds, Sheet& sheet) {
  const long records = static_cast<long>(ds.StageData.size());
  // The count is clamped between 0 and the number of records, so only stored segments are read
  // into the grid.
  const int count = static_cast<int>(std::clamp<long>(ds.StageCount, 0, records));
  for (int i = 0; i < count; ++i) {
    const int row = SegmentRow(i);
    if (!sheet.contains(StageColumnCount, row)) break;
    const StageRecord& s = ds.StageData[static_cast<std::size_t>(i)];
    sheet.setNumber(StageColInterval, row, s.Interval);
    sheet.setNumber(StageColGradient, row, s.Gradient * 100);
  }
}

void SetStageCount(DataSet& ds, int count) {
  ds.StageCount = CountFromBox(count);
}

bool WriteInStage(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  const int count = std::max(0, ds.StageCount);
  SizeForCount(ds.StageData, count);
  for (int i = 0; i < count; ++i) {
    const int row = SegmentRow(i);
    StageRecord& s = ds.StageData[static_cast<std::size_t>(i)];
    // A row missing from the grid keeps its record's values, and its interval is still checked
    // below.
    const bool inGrid = sheet.contains(StageColumnCount, row);
    if (inGrid) {
      if (std::optional<double> interval = sheet.number(StageColInterval, row))
        s.Interval = *interval;
    }
    // The negated test also refuses NaN. The message names the 1-based segment, so index 4 shows
    // "NO=5".
    if (!(s.Interval > kShortestInterval)) {
      ui.message("NO=" + std::to_string(i + 1) + "に間隔０が入力されています！", "入力エラー",
                 Icon::Error);
      NameRefused(at, RefusedCell(sheet, StageColInterval, row));
      return false;
    }
    if (inGrid) {
      if (std::optional<double> percent = sheet.number(StageColGradient, row))
        s.Gradient = FromGrid(*percent, s.Gradient, Percent);
    }
  }
  return true;
}

bool CloseInStage(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  if (!WriteInStage(ds, sheet, ui, at)) return false;
  // The profile is built only after every segment has been stored; a refused store leaves it
  // untouched.
  MakeStageProfile(ds);
  return true;
}

}  // namespace girvane
