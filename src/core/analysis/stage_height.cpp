/*
 * Interpolates the launching stage height linearly along the stored segments. Positions are
 * measured as a distance d from the starting point, so either launching direction reads the same
 * profile.
 */
#include "analysis/stage_height.h"

#include <algorithm>
#include <cmath>

namespace girvane {

Double GetStageHeight(const DataSet& ds, Double x) {
  const Long count = std::min<Long>(ds.StageCount, static_cast<Long>(ds.StageData.size()));
  if (count <= 0) return 0;
  // The profile runs backwards from the starting point: its distance d grows
  // against the launching direction.
  const Double d = ds.LaunchDirection == 0 ? -x : ds.LaunchDirection == 1 ? x : 0.0;
  auto line = [d](const StageRecord& seg) {
    const Double from = std::abs(seg.XStart);
    const Double span = std::abs(seg.XEnd) - from;
    if (span == 0) return seg.HeightStart;
    return seg.HeightStart + (seg.HeightEnd - seg.HeightStart) * (d - from) / span;
  };
  if (std::abs(ds.StageData[0].XStart) > d) return line(ds.StageData[0]);
  if (d > std::abs(ds.StageData[count - 1].XEnd)) return line(ds.StageData[count - 1]);
  for (Long i = 0; i < count; ++i) {
    const StageRecord& seg = ds.StageData[i];
    if (std::abs(seg.XStart) <= d && d <= std::abs(seg.XEnd)) return line(seg);
  }
  return 0;
}

}  // namespace girvane
