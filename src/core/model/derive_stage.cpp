/*
 * Each segment starts where the previous one ended, so the whole profile is rebuilt from segment
 * 0.
 */
#include "model/derive_stage.h"

#include <algorithm>

namespace girvane {

void MakeStageProfile(DataSet& ds) {
  const Long count = std::min<Long>(ds.StageCount, static_cast<Long>(ds.StageData.size()));
  for (Long i = 0; i < count; ++i) {
    StageRecord& seg = ds.StageData[i];
    const Double start = i == 0 ? 0.0 : ds.StageData[i - 1].XEnd;
    const Double height = i == 0 ? 0.0 : ds.StageData[i - 1].HeightEnd;
    seg.XStart = start;
    // With interval 10 and gradient 0.02 from the origin, the segment ends at X -10 and height
    // -0.2.
    seg.XEnd = start - seg.Interval;
    seg.HeightStart = height;
    seg.HeightEnd = height - seg.Gradient * seg.Interval;
  }
}

}  // namespace girvane
