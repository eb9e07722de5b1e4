// Speed of the web-check list on a 1 km bridge (9000 positions, both
// states): its sheet in both modes and its NG jump.
#include <benchmark/benchmark.h>

#include <optional>

#include "tables/web_look_table.h"
#include "web_result_bridge.h"

namespace {

using namespace girvane;

// The list of the state after reinforcement, with marks; range(0) 1 is the
// worst-only mode.
void BM_WebLookSheet(benchmark::State& state) {
  DataSet ds = bench::SharedWebResultBridge();
  ds.TabWebLookWorstOnly = static_cast<Byte>(state.range(0));
  Sheet sheet;
  for (auto _ : state) {
    BuildWebLookTable(sheet, ds, 1, 0);
    benchmark::DoNotOptimize(sheet.rowCount());
  }
  state.counters["rows"] = sheet.rowCount();
}
BENCHMARK(BM_WebLookSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A jump from the first row to an NG near the end, the worst case of a
// search.
void BM_WebLookNgJump(benchmark::State& state) {
  Sheet sheet;
  DataSet ds = bench::SharedWebResultBridge();
  // Only the last position fails.
  for (std::size_t i = 0; i < 9000; ++i) {
    WebSumRecord& sum = ds.WebResultSum(1, 0, i);
    sum.UpperOK.fill(1);
    sum.LowerOK.fill(i == 8999 ? 0 : 1);
  }
  BuildWebLookTable(sheet, ds, 1, 0);
  std::optional<CellPos> found;
  for (auto _ : state) {
    found = NextWebLookNg(sheet, CellPos{17, 4});
    benchmark::DoNotOptimize(found);
  }
  state.counters["row"] = found ? found->row : 0;
}
BENCHMARK(BM_WebLookNgJump)->Unit(benchmark::kMillisecond);

}  // namespace
