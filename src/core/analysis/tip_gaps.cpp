/*
 * Sets one step's distances from the girder tip back to the fixed support behind it (GapLow) and
 * on to the one ahead (GapHigh), treating a tip within 1e-6 of a support as standing on it.
 */
#include "analysis/tip_gaps.h"

#include <algorithm>

namespace girvane {

void SetStepTipGaps(DataSet& ds, Double tipX, Long step) {
  constexpr Double t = 1e-6;
  const Long count = std::min<Long>(ds.SupportCount, static_cast<Long>(ds.FixSupportNames.size()));
  if (count <= 0) return;
  TipGapRecord& gap = ds.StepTipGaps[step];
  auto P = [&ds](Long i) { return ds.FixSupportNames[i].X; };
  auto at = [tipX](Double p) { return p - t <= tipX && tipX <= p + t; };
  auto store = [&](Double low, Double high) {
    gap.TipX = tipX;
    gap.GapLow = low;
    gap.GapHigh = high;
  };

  if (count == 1) {
    if (at(P(0))) {
      store(0, 0);
    } else if (tipX < P(0)) {
      store(0, P(0) - tipX);
    } else {
      store(tipX - P(0), 0);
    }
    return;
  }
  // Support pairs are tried in order and the first rule that fits stores and returns; supports 0
  // and 10 with tip 4 give 4 and 6, and a tip on the last support gets no gap ahead.
  for (Long i = 0; i <= count - 2; ++i) {
    if (at(P(i))) return store(0, P(i + 1) - tipX);
    if (at(P(i + 1))) return store(tipX - P(i), i + 1 == count - 1 ? 0.0 : P(i + 1) - tipX);
    if (P(i) - t < tipX && tipX < P(i + 1) + t) return store(tipX - P(i), P(i + 1) - tipX);
    if (i == 0 && tipX < P(0)) return store(0, P(0) - tipX);
    if (i == count - 2 && tipX > P(i + 1)) return store(tipX - P(i + 1), 0);
  }
}

}  // namespace girvane
