#pragma once
// Launching results as the force calculation leaves them, written by hand:
// the arrays of a few steps over a few supports, every value zero.
#include <string>

#include "analysis/step_model.h"
#include "model/dataset.h"

namespace girvane::testing {

// Results as the force calculation leaves them for `steps` steps over two
// piers P1, P2 and one carriage C1; no support acts until a test says so.
inline DataSet Launched(int steps, int fixed = 2, int moving = 1) {
  DataSet ds;
  ds.StepCount = steps;
  ds.SupportCount = fixed;
  ds.CarriageCount = moving;
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.ForceCounts = ds.StepModelCounts;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;
  const std::size_t n = static_cast<std::size_t>(steps) + 1;
  ds.StepData.assign(n, StepRecord{});
  for (int i = 0; i < steps; ++i) ds.StepData[static_cast<std::size_t>(i)].Feed = 2.5 * i;
  ds.StepElemCounts.assign(n, 0);
  ds.StepPointLoadCounts.assign(n, 0);
  ds.StepSupportCounts.assign(n, 0);
  ds.StepElems.resize(n, 1);
  ds.StepElemShapes.resize(n, 1);
  ds.StepPointLoads.resize(n, 1);
  ds.StepElemForces.resize(n, 1);
  ds.StepNodeHeights.resize(n, 1);
  ds.StepReacts.resize(n, 1);
  ds.StepReactData.resize(n, static_cast<std::size_t>(fixed + moving) + 1);
  ds.FixSupportNames.assign(static_cast<std::size_t>(fixed) + 1, NamedPosRecord{});
  for (int j = 0; j < fixed; ++j)
    ds.FixSupportNames[static_cast<std::size_t>(j)].Name = "P" + std::to_string(j + 1);
  ds.MoveSupportNames.assign(static_cast<std::size_t>(moving) + 1, NamedPosRecord{});
  for (int k = 0; k < moving; ++k)
    ds.MoveSupportNames[static_cast<std::size_t>(k)].Name = "C" + std::to_string(k + 1);
  ds.TipHeightData.resize(n, 3);
  ds.TipReachData.assign(static_cast<std::size_t>(fixed) + 1, TipReachRecord{});
  ds.TurnStepData.assign(n, TurnRecord{});
  ds.TurnForceData.assign(n, TurnRecord{});
  return ds;
}

}  // namespace girvane::testing
