/*
 * Answers position queries on box-girder input data. It gives the web height from the girder
 * height and flange placement, and the rib counts from runs laid end to end along the girder. The
 * unbraced length is always zero.
 */
#include "section/box_lookups.h"

#include <cmath>
#include <cstddef>

namespace girvane {

namespace {

constexpr Double kRunTol = 1e-6;

bool RunHolds(Double start, Double end, Double x, std::string_view side) {
  // Example: runs 5–15 and 15–35 at x 15. "L" finds only the second run, "R" only the first, and
  // "C" both, so the first wins because RibCountAt returns on the first hit.
  if (side == "L") return start - kRunTol < x && x < end - kRunTol;
  if (side == "R") return start + kRunTol < x && x < end + kRunTol;
  if (side == "C")
    return std::abs(x - start) < kRunTol || std::abs(x - end) < kRunTol ||
           (start - kRunTol < x && x < end + kRunTol);
  return false;
}

Long RibCountAt(const DataSet& ds, Long maxIndex, Long runCount, const Array2<LRibRecord>& runs,
                Byte state, Double x, std::string_view side) {
  // No ribs defined, no runs in this state, or a state beyond the run table all give 0 without
  // reading the table.
  if (maxIndex <= 0 || runCount <= 0 || state >= runs.rows()) return 0;
  Double start = ds.LengthBeforeMain;
  // Also bounded by the table's columns, so a run count above the stored runs reads no further.
  for (std::size_t r = 0; r < static_cast<std::size_t>(runCount) && r < runs.cols(); ++r) {
    const LRibRecord& run = runs(state, r);
    const Double end = start + run.RunLength;
    if (RunHolds(start, end, x, side)) return run.RibCount;
    start = end;
  }
  return 0;
}

}  // namespace

bool GetWebHeightBG(const DataSet& ds, std::string_view side, Double Tfu, Double Tfl,
                    Double& height) {
  if (side == "L") height = ds.GirderHeightBGL;
  if (side == "R") height = ds.GirderHeightBGR;
  if (!(height > 0)) {
    height = 0;
    return false;
  }
  // A thickness flagged 1 lies inside the girder height and is taken off it.
  if (ds.ThickEscapeUpper == 1) height -= Tfu;
  if (ds.ThickEscapeLower == 1) height -= Tfl;
  return true;
}

void GetRibIntervalBG(const DataSet& ds, Byte state, Double x, std::string_view side,
                      Long& upperCount, Long& lowerCount) {
  const std::size_t s = state;
  const Long upperRuns = s < ds.LRibCountUpper.size() ? ds.LRibCountUpper[s] : 0;
  const Long lowerRuns = s < ds.LRibCountLower.size() ? ds.LRibCountLower[s] : 0;
  upperCount = RibCountAt(ds, ds.LRibMaxUpper, upperRuns, ds.LRibsUpper, state, x, side);
  lowerCount = RibCountAt(ds, ds.LRibMaxLower, lowerRuns, ds.LRibsLower, state, x, side);
}

bool GetUnbracedLengthBG(const DataSet& ds, Long step, Double& lengthUpper, Double& lengthLower) {
  lengthUpper = 0;
  lengthLower = 0;
  // Both lengths are zeroed before the test, so they read 0 whatever is returned.
  return step != 0 && step <= ds.StepCount;
}

}  // namespace girvane
