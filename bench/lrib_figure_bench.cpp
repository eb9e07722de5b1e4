// Speed of the longitudinal-rib arrangement figure on the shared 1 km bridge
// of 3000 members, given 3000 sections and 1000 runs per flange, drawn into
// a canvas with fixed text metrics.
#include <benchmark/benchmark.h>

#include "draw/canvas.h"
#include "figures/lrib_figure.h"
#include "large_bridge.h"

namespace {

using namespace girvane;

constexpr int kSections = 3000;
constexpr int kRuns = 1000;

// Starts from the shared input and replaces its sections with 3000 sections of kind 2 that split
// the girder's summed member length evenly, for example 1000 m / 3000 = 1/3 m each.
DataSet RibBridge() {
  DataSet ds = bench::Input();
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  double girder = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.MemberCount); ++i)
    girder += ds.Members[i].Length;
  ds.SectionCount = kSections;
  ds.Sections.assign(kSections + 1, SectionRecord{});
  for (std::size_t s = 0; s < kSections; ++s) {
    ds.Sections[s].Kind = 2;
    ds.Sections[s].Length = girder / kSections;
  }
  // Only row 0 is filled, at every even column, giving ribs 0.2 high and 0.015 thick on both
  // flanges.
  ds.SectCheckData.resize(3, 2 * kSections + 1);
  for (std::size_t side = 0; side < 2 * kSections; side += 2) {
    SectCheckRecord& r = ds.SectCheckData(0, side);
    r.Hru = r.Hrl = 0.2;
    r.Tru = r.Trl = 0.015;
  }
  const Long lastNode = ds.MainGirderLast + 2;
  for (auto* lists : {&ds.LRibsUpper, &ds.LRibsLower}) {
    lists->resize(3, kRuns + 1);
    for (std::size_t k = 0; k < kRuns; ++k) {
      LRibRecord& run = (*lists)(0, k);
      // Integer division spreads the runs evenly along the girder, and run 999 ends exactly at
      // lastNode. With a distance of 3000 nodes between the start and lastNode, run 0 ends 3 nodes
      // past MainGirderFirst + 2.
      run.EndNode = static_cast<Long>(ds.MainGirderFirst + 2 +
                                      (k + 1) * (lastNode - ds.MainGirderFirst - 2) / kRuns);
      // Runs alternate between panel 0 and panel 1, with 1 to 5 ribs each.
      run.EndPanel = static_cast<Long>(k % 2);
      run.RibCount = static_cast<Long>(k % 5 + 1);
    }
  }
  ds.LRibMaxUpper = ds.LRibMaxLower = kRuns;
  // Only row 0 holds runs.
  ds.LRibCountUpper = ds.LRibCountLower = {kRuns, 0, 0};
  return ds;
}

void BM_LRibFigureOnTheLargeBridge(benchmark::State& state) {
  // The dataset and canvas are built once, and the counters read the canvas as it stands after the
  // final iteration.
  DataSet ds = RibBridge();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawSectBGLRib(canvas, ds, 0, 0));
    benchmark::DoNotOptimize(canvas.lines().size());
  }
  state.counters["lines"] = static_cast<double>(canvas.lines().size());
  state.counters["texts"] = static_cast<double>(canvas.texts().size());
}
BENCHMARK(BM_LRibFigureOnTheLargeBridge)->Unit(benchmark::kMillisecond);

}  // namespace
