/*
 * Derives per-step tip and rear heights from the node heights, then for each fixed support the
 * last step whose tip is still short of it, then the figure's axis scales. CalcTipHeight refuses
 * stale results first, then runs SetEndHeights before SetReachRecords and SetScales, because both
 * read the tip heights it writes.
 */
#include "analysis/tip_height.h"

#include <algorithm>
#include <cstddef>

#include "analysis/step_forces.h"

namespace girvane {
namespace {

// Negative counts become 0, so loops over them run no times.
std::size_t Size(Long n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

constexpr Double kReachTolerance = 1e-6;

void SetEndHeights(DataSet& ds) {
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    const std::size_t last = Size(ds.StepElemCounts[s]);
    const Double first = ds.StepNodeHeights(s, 0).Value1;
    const Double end = ds.StepNodeHeights(s, last).Value1;
    // Column 0 holds the tip: the last node for direction 0, the first for direction 1; other
    // directions leave the rows as resized.
    if (ds.LaunchDirection == 0) {
      ds.TipHeightData(s, 0) = end;
      ds.TipHeightData(s, 1) = first;
    } else if (ds.LaunchDirection == 1) {
      ds.TipHeightData(s, 0) = first;
      ds.TipHeightData(s, 1) = end;
    }
  }
}

// The tip position of a step, in a coordinate that grows in the launching
// direction, and whether it is still short of a support at `position`.
bool TipShortOf(const DataSet& ds, std::size_t s, Double position) {
  const Double reach = ds.StepStart + ds.StepData[s].Feed;
  if (ds.LaunchDirection == 0) return position - kReachTolerance > reach;
  // For direction 1, positions decrease as the girder advances, so the reach is negated.
  return position - kReachTolerance < -reach;
}

void SetReachRecords(DataSet& ds) {
  if (ds.LaunchDirection != 0 && ds.LaunchDirection != 1) return;
  for (std::size_t k = 0; k < Size(ds.SupportCount); ++k) {
    const FixedSupportRecord& support = ds.FixedSupports[k];
    TipReachRecord& record = ds.TipReachData[k];
    for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
      // Stops at the first step that reaches the support, so the record keeps the last step still
      // short; if step 0 already reaches it, the record stays default.
      if (!TipShortOf(ds, s, support.Position)) break;
      record.Step = static_cast<Long>(s + 1);
      record.Feed = ds.StepData[s].Feed;
      record.SupportHeight = support.Height;
      record.TipHeight = ds.TipHeightData(s, 0);
    }
    record.Diff = record.TipHeight - record.SupportHeight;
  }
}

void SetScales(DataSet& ds) {
  double fMax = -1e10, fMin = 1e10, hMax = -1e10, hMin = 1e10;
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    fMax = std::max(fMax, ds.StepData[s].Feed);
    fMin = std::min(fMin, ds.StepData[s].Feed);
    // Heights are scaled by 1000 for the Y axis, in mm.
    const double mm = ds.TipHeightData(s, 0) * 1000;
    hMax = std::max(hMax, mm);
    hMin = std::min(hMin, mm);
  }
  SetAutoScale5(ds.FigDispScaleX, fMax, fMin);
  SetAutoScale(ds.FigDispScaleY, hMax, hMin);
}

}  // namespace

bool CalcTipHeight(DataSet& ds, Ui& ui) {
  if (!StepForcesCurrent(ds) || ds.FixedSupports.size() < Size(ds.SupportCount)) {
    ui.message(kStaleResultsText, kStaleResultsTitle, Icon::Error);
    return false;
  }
  ds.TipHeightData.resize(Size(ds.StepCount) + 1, 3);
  ds.TipReachData.assign(Size(ds.SupportCount) + 1, TipReachRecord{});
  SetEndHeights(ds);
  SetReachRecords(ds);
  SetScales(ds);
  return true;
}

}  // namespace girvane
