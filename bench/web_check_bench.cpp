// Speed of the web buckling check on a large bridge: building the web panel
// table, the check before reinforcement, and the automatic reinforcement.
//
// The synthetic bridge: 1 km of main girder in 3000 members of 1/3 m, one
// stiffener panel each (9000 rows), a plate girder whose web is 2.0 m high
// and 9 mm thick; its section results filled directly with a bending stress
// of 200 N/mm² at the web's edges, a shear of 100 N/mm² and a roller
// reaction of 2000 kN at every position, so every panel fails at every
// stiffening and the reinforcement runs every group to the end of its
// sequences ([4] on the lower side, one row on the upper side).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/dataset.h"
#include "quiet_ui.h"
#include "web/web_check.h"
#include "web/web_panel_table.h"
#include "web_bench_bridge.h"

namespace {

using namespace girvane;
using girvane::testing::QuietUi;

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void BM_WebPanelTableAndCheck(benchmark::State& state) {
  const DataSet input = bench::CheckedWebBridge();
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = input;
    QuietUi ui;
    state.ResumeTiming();
    if (!MakeWebPanelData(ds, ui) || !CalcWebCheck(ds, ui, 0))
      throw std::runtime_error("web check refused: " + ui.lastMessage);
    benchmark::DoNotOptimize(ds.WebResultSum.size());
    state.PauseTiming();
    ds = DataSet{};
    state.ResumeTiming();
  }
  state.counters["rows"] = 9000;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_WebPanelTableAndCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebAutoReinforce(benchmark::State& state) {
  DataSet input = bench::CheckedWebBridge();
  QuietUi ui;
  if (!MakeWebPanelData(input, ui) || !CalcWebCheck(input, ui, 0))
    throw std::runtime_error("web check refused: " + ui.lastMessage);
  input.WebReinforceMode = 1.0;
  input.LowerAutoSequence = 3;
  Long entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = input;
    state.ResumeTiming();
    if (!CalcWebCheck(ds, ui, 1)) throw std::runtime_error("reinforcement failed");
    entries = ds.WebOrderCount;
    state.PauseTiming();
    ds = DataSet{};
    state.ResumeTiming();
  }
  state.counters["log_entries"] = static_cast<double>(entries);
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_WebAutoReinforce)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
