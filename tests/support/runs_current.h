#pragma once
// Marks the calculations of a hand-built project as done for the counts it
// has, with their results shown: what the commands leave after they ran.
#include "analysis/step_model.h"
#include "model/dataset.h"
#include "model/model_counts.h"

namespace girvane::testing {

// The runs up to lastDone (a done-flag index: 0 steps, 1 forces, 2 and 3 the
// section check, 4 and 5 the web check) done and made for the counts as they
// are; their result statuses 1.
inline void MarkRunsCurrent(DataSet& ds, int lastDone) {
  for (int k = 0; k <= lastDone; ++k) ds.CalcDone[static_cast<std::size_t>(k)] = 1;
  ds.StepModelCounts = ds.ForceCounts = ModelCountsOf(ds);
  for (std::size_t s = 0; s < 2; ++s) {
    ds.SectCheckCounts[s] = ModelCountsOf(ds);
    ds.WebCheckCounts[s] = ModelCountsOf(ds);
    ds.WebCheckCounts[s].WebPanelCount = ds.WebPanelCount;
  }
  if (lastDone >= 0) ds.OutputStatus[1] = ds.OutputStatus[8] = 1;
  if (lastDone >= 1)
    for (std::size_t k = 2; k <= 7; ++k) ds.OutputStatus[k] = 1;
  if (lastDone >= 2) ds.SectOutputStatus[0] = ds.SectOutputStatus[1] = 1;
  if (lastDone >= 4) ds.WebOutputStatus[0] = ds.WebOutputStatus[1] = 1;
}

}  // namespace girvane::testing
