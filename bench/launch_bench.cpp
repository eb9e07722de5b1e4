// Speed of the launching analysis on the large bridge of large_bridge.h: step
// generation, the beam analysis of every step and the force envelopes.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "analysis/envelopes.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "large_bridge.h"

namespace {

using namespace girvane;
using namespace girvane::bench;

// Takes the largest per-step element count over steps 0 to StepCount - 1, or 0 when there are no
// steps, and returns it as a double so it can be stored directly as a benchmark counter.
double MaxElements(const DataSet& ds) {
  Long most = 0;
  for (Long s = 0; s < ds.StepCount; ++s) most = std::max(most, ds.StepElemCounts[s]);
  return most;
}

void BM_StepGeneration(benchmark::State& state) {
  for (auto _ : state) {
    // Copying the shared input stays outside the timed part, and each iteration starts from a
    // fresh copy so no run sees steps left behind by the one before.
    state.PauseTiming();
    DataSet ds = Input();
    QuietUi ui;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcStepMain(ds, ui));
  }
  // The counters come from the cached WithSteps stage, not from the loop's copy, so they are the
  // same for every run.
  state.counters["steps"] = WithSteps().StepCount;
  state.counters["elements"] = MaxElements(WithSteps());
}

void BM_StepForces(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The force analysis starts from the stage that already has its launching steps, so step
    // generation is not part of this timing.
    DataSet ds = WithSteps();
    QuietUi ui;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcStepForce(ds, ui).Ok);
  }
  state.counters["steps"] = WithSteps().StepCount;
  state.counters["elements"] = MaxElements(WithSteps());
}

void BM_Envelopes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = WithForces();
    QuietUi ui;
    state.ResumeTiming();
    benchmark::DoNotOptimize(SumMaxForce(ds, ui));
  }
  state.counters["steps"] = WithForces().StepCount;
  // The number of locations is the sum of sections, blocks and members, which are all places whose
  // envelopes are summed.
  state.counters["locations"] = static_cast<double>(
      WithForces().SectionCount + WithForces().BlockCount + WithForces().MemberCount);
}

// The whole chain the engineer waits for: steps, forces and envelopes.
void BM_StepsForcesEnvelopes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = Input();
    QuietUi ui;
    state.ResumeTiming();
    // The || short-circuits, so a failing stage skips the later ones, and any failure marks the
    // whole benchmark as skipped.
    if (!CalcStepMain(ds, ui) || !CalcStepForce(ds, ui).Ok || !SumMaxForce(ds, ui))
      state.SkipWithError("the chain failed");
  }
}

// Iteration counts are fixed and small because each run analyses about 600 steps.
BENCHMARK(BM_StepGeneration)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepForces)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Envelopes)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StepsForcesEnvelopes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
