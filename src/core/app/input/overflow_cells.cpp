/*
 * Replays the running sums that a grid's store derives. Each cell gives its number, or the stored
 * record's value where the cell holds none, with a fresh record beyond the array. Each function
 * returns the first row, in order, where a sum or product turns non-finite, in the column that
 * caused it. It stops at the first row the sheet does not hold. Nothing is stored.
 */
#include "app/input/overflow_cells.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/members_input.h"
#include "app/input/sections_input.h"
#include "app/input/stage_input.h"
#include "app/input/stiffeners_input.h"

namespace girvane {

namespace {

// The number a store takes from the cell: the cell's, or what it keeps.
double Taken(const Sheet& sheet, int col, int row, double kept) {
  return sheet.number(col, row).value_or(kept);
}

// The record i of a list, or a fresh one beyond its records.
template <typename R>
R RecordOf(const std::vector<R>& records, int i) {
  return static_cast<std::size_t>(i) < records.size() ? records[static_cast<std::size_t>(i)] : R{};
}

// Of two entries whose product overflowed, the one far from 1 made it.
int LargerFactor(double a, int colA, double b, int colB) {
  // The two are compared by their distance from 1 in logarithm: a length of 1e300 and a weight of
  // 1e10 give 690.8 against 23.0, so the length cell is named.
  return std::fabs(std::log(std::fabs(a))) >= std::fabs(std::log(std::fabs(b))) ? colA : colB;
}

}  // namespace

std::optional<CellPos> FrameOverflowCell(const DataSet& ds, const Sheet& sheet) {
  const int count = ds.MemberCount;
  double position = 0;
  double weight = 0;
  double load = 0;
  // The end node's row adds its concentrated load.
  for (int i = 0; i <= count; ++i) {
    // Member i stands in row i + 3, and the loop runs one past the members to reach the end node's
    // row; only member rows add length and weight.
    const int row = i + FrameHeadingRows + 1;
    if (!sheet.contains(FrameColumnCount, row)) break;
    const MemberRecord m = RecordOf(ds.Members, i);
    if (i < count) {
      const double length = Taken(sheet, FrameColLength, row, m.Length);
      position += length;
      if (!std::isfinite(position)) return CellPos{FrameColLength, row};
      // The weight times the length is summed only when WeightPerMember is 1.
      if (ds.WeightPerMember == 1) {
        const double w = Taken(sheet, FrameColWeight, row, m.Weight);
        weight += w * length;
        if (!std::isfinite(weight))
          return CellPos{LargerFactor(length, FrameColLength, w, FrameColWeight), row};
      }
    }
    load += Taken(sheet, FrameColConcLoad, row, m.ConcLoad);
    if (!std::isfinite(load)) return CellPos{FrameColConcLoad, row};
  }
  return std::nullopt;
}

std::optional<CellPos> SupportOverflowCell(const DataSet& ds, const Sheet& sheet,
                                           double firstSupportPos) {
  // Positions start from the first support's position, not from 0, so a large start can overflow
  // at the first span.
  double position = firstSupportPos;
  // The last support's span reaches no further support.
  for (int i = 0; i + 1 < ds.SupportCount; ++i) {
    // With a SupportCount of 3, only the spans of records 0 and 1 are added.
    const int row = i + FixHeadingRows + 1;
    if (!sheet.contains(FixColumnCount, row)) break;
    position += Taken(sheet, FixColSpan, row, RecordOf(ds.FixedSupports, i).Span);
    if (!std::isfinite(position)) return CellPos{FixColSpan, row};
  }
  return std::nullopt;
}

std::optional<CellPos> StageOverflowCell(const DataSet& ds, const Sheet& sheet) {
  double far = 0;
  double height = 0;
  for (int i = 0; i < ds.StageCount; ++i) {
    const int row = i + StageHeadingRows + 1;
    if (!sheet.contains(StageColumnCount, row)) break;
    const StageRecord s = RecordOf(ds.StageData, i);
    const double interval = Taken(sheet, StageColInterval, row, s.Interval);
    // The far end runs negative, one interval per row.
    far -= interval;
    if (!std::isfinite(far)) return CellPos{StageColInterval, row};
    const std::optional<double> percent = sheet.number(StageColGradient, row);
    // A typed gradient is in percent, so 2.5 gives 0.025; a blank cell takes the stored gradient,
    // which is already a fraction.
    const double gradient = percent ? *percent / 100 : s.Gradient;
    height -= gradient * interval;
    if (!std::isfinite(height))
      return CellPos{LargerFactor(interval, StageColInterval, gradient, StageColGradient), row};
  }
  return std::nullopt;
}

std::optional<CellPos> SectionOverflowCell(const DataSet& ds, const Sheet& sheet) {
  double position = 0;
  for (int i = 0; i < ds.SectionCount; ++i) {
    const int row = i + SectHeadingRows + 1;
    if (!sheet.contains(SectColumnCount, row)) break;
    position += Taken(sheet, SectColLength, row, RecordOf(ds.Sections, i).Length);
    if (!std::isfinite(position)) return CellPos{SectColLength, row};
  }
  return std::nullopt;
}

std::optional<CellPos> BlockOverflowCell(const DataSet& ds, const Sheet& sheet) {
  double position = 0;
  double weight = 0;
  for (int i = 0; i < ds.BlockCount; ++i) {
    const int row = i + BlockHeadingRows + 1;
    if (!sheet.contains(BlockColumnCount, row)) break;
    // Both checks on a row use the same length, so a block whose position overflows is named
    // before its weight is looked at.
    const BlockRecord b = RecordOf(ds.Blocks, i);
    const double length = Taken(sheet, BlockColLength, row, b.Length);
    position += length;
    if (!std::isfinite(position)) return CellPos{BlockColLength, row};
    // Weights are checked only when WeightPerBlock is 1.
    if (ds.WeightPerBlock != 1) continue;
    const double w = Taken(sheet, BlockColWeight, row, b.Weight);
    weight += w;
    if (!std::isfinite(weight)) return CellPos{BlockColWeight, row};
    // The weight per length; a block without length is refused by its store.
    if (length > 0 && !std::isfinite(w / length))
      return CellPos{LargerFactor(length, BlockColLength, w, BlockColWeight), row};
  }
  return std::nullopt;
}

std::optional<CellPos> StiffWidthsOverflowCell(const Sheet& widths) {
  for (int row = StiffHeadingRows + 1; row <= widths.rowCount(); ++row) {
    // A sheet narrower than the spacing columns holds no widths to sum.
    if (widths.columnCount() < Stiff1ColumnCount) break;
    double sum = 0;
    // The spacings beyond the panel count are locked and empty.
    for (int col = Stiff1ColFirstWidth; col < Stiff1ColFirstWidth + StiffMaxPanels; ++col) {
      const std::optional<double> w = widths.number(col, row);
      // Blank, zero, negative and NaN widths are skipped, since !(w > 0) is true for NaN.
      if (!w || !(*w > 0)) continue;
      sum += *w;
      if (!std::isfinite(sum)) return CellPos{col, row};
    }
  }
  return std::nullopt;
}

}  // namespace girvane
