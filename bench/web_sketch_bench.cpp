// Speed of the web panel sketches on a 1 km bridge: both parts of 9000
// positions on one document.
#include <benchmark/benchmark.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "report/web_panel_sketch.h"
#include "web_result_bridge.h"

namespace {

using namespace girvane;

// Both sketches of every position of one state on one document.
void BM_WebPanelSketches(benchmark::State& state) {
  const DataSet& ds = bench::SharedWebResultBridge();
  FixedTextMetrics metrics;
  std::size_t items = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    doc.startDoc();
    for (Long row = 0; row < 9000; ++row) {
      PrtSubWebU_DetailFig(doc, ds, 1785, 5544, 8330, 2520, 1, 0, row);
      PrtSubWebL1_DetailFig(doc, ds, 1785, 5544, 8330, 2520, 1, 0, row);
    }
    items = doc.page(1).items.size();
    benchmark::DoNotOptimize(items);
  }
  state.counters["sketches"] = 18000;
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_WebPanelSketches)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
