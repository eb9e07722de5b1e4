// Speed of the model figure's display list for a long bridge: 1 km of 3000
// members, 3000 sections and 100 blocks, names shown.
#include <benchmark/benchmark.h>

#include <string>

#include "draw/canvas.h"
#include "figures/model_figure.h"
#include "long_bridge.h"

namespace girvane::bench {
namespace {

void BM_ModelFigureLongBridge(benchmark::State& state) {
  DataSet ds = LongBridge();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawModelFigure(canvas, ds, 1));
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_ModelFigureLongBridge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace girvane::bench
