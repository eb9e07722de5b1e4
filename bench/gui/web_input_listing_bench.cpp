// The web-check input listing at report scale: the panel table of the web
// bench bridge (9000 check positions, about 1,000 pages; as a box girder
// whose two webs are listed apart about 2,000), built with the real fonts,
// then written as PDF. Targets: built in 0.5 s (1 s apart), written at 100
// pages a second or faster.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "../web_bench_bridge.h"
#include "chapter_bench.h"
#include "quiet_ui.h"
#include "report/web_input_chapter.h"
#include "web/web_panel_table.h"

namespace {

using namespace girvane;

// The bridge with its panel table; apart: listed as a box girder whose webs
// differ in height, the right web a copy of the left one.
DataSet ListedBridge(bool apart) {
  DataSet ds = bench::CheckedWebBridge();
  girvane::testing::QuietUi ui;
  if (!MakeWebPanelData(ds, ui)) throw std::runtime_error("no web panel table");
  if (apart) {
    ds.BridgeType = 2;
    ds.WebHeightMode = 1;
    for (std::size_t i = 0; i < ds.WebPanels.cols(); ++i) ds.WebPanels(1, i) = ds.WebPanels(0, i);
  }
  return ds;
}

void Listing(benchmark::State& state, bool apart) {
  bench::RunChapter(state, ListedBridge(apart), state.range(0) != 0, PrtInWeb);
}

// Argument 0: built only; 1: built and written as PDF.
void BM_WebInputListing(benchmark::State& state) {
  Listing(state, false);
}
BENCHMARK(BM_WebInputListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebInputListingWebsApart(benchmark::State& state) {
  Listing(state, true);
}
BENCHMARK(BM_WebInputListingWebsApart)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
