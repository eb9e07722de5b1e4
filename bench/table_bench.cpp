// Speed of the result tables' sheets on the large bridge of large_bridge.h.
#include <benchmark/benchmark.h>

#include "large_bridge.h"
#include "tables/react_table.h"

namespace {

using namespace girvane;
using namespace girvane::bench;

void BM_ReactTableSheet(benchmark::State& state) {
  const DataSet& ds = WithForces();
  for (auto _ : state) {
    Sheet sheet;
    BuildReactTable(sheet, ds, kUnitFactorSI);
    benchmark::DoNotOptimize(sheet.rowCount());
  }
  state.counters["rows"] = static_cast<double>(ds.StepCount + 4);
  state.counters["columns"] = static_cast<double>(ds.SupportCount + ds.CarriageCount + 4);
}

BENCHMARK(BM_ReactTableSheet)->Unit(benchmark::kMillisecond);

}  // namespace
